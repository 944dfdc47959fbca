#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted as the root .clang-format
# says (clang-format-14, the version the project formats with): lists each
# file that is not and ends with a non-zero status. `--fix` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format-14 >/dev/null || {
  echo "check-format: clang-format-14 is missing (scripts/install-deps.sh)" >&2
  exit 1
}
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
[ ${#sources[@]} -gt 0 ] || { echo "check-format: no tracked sources (not a git checkout?)" >&2; exit 1; }

if [ "${1:-}" = --fix ]; then
  clang-format-14 -i "${sources[@]}"
  exit 0
fi
# One run over all of them; each violation is reported as FILE:LINE:COLUMN: error.
status=0
report=$(clang-format-14 --dry-run -Werror "${sources[@]}" 2>&1 >/dev/null) || status=$?
mapfile -t off < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
if [ "$status" -ne 0 ] && [ ${#off[@]} -eq 0 ]; then
  printf 'check-format: clang-format-14 failed (status %s):\n%s\n' "$status" "$report" >&2
  exit 1
fi
if [ ${#off[@]} -ne 0 ]; then
  echo "check-format: not formatted as .clang-format says (scripts/check-format.sh --fix formats them):" >&2
  printf '  %s\n' "${off[@]}" >&2
  exit 1
fi
echo "check-format: ${#sources[@]} sources formatted as .clang-format says"
