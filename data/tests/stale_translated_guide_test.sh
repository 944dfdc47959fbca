#!/usr/bin/env bash
# pennaru_documents check fails, naming the file and the line, when a
# translated guide's key table is not the one the program's words make;
# write puts it right, and check passes again. On a copy of the project's
# documents.
#
#   stale_translated_guide_test.sh PENNARU_DOCUMENTS ROOT
set -euo pipefail
documents=${1:?path of pennaru_documents}
root=${2:?root of the project}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/docs"
cp "$root/README.md" "$copy/"
cp "$root"/docs/user-guide*.md "$copy/docs/"
"$documents" check "$copy" || fail "the committed documents are not current"

# The Spanish table as a hand would write it: Ctrl where the program says Control.
sed -i 's/^| `M+` | Control+P |/| `M+` | Ctrl+P |/' "$copy/docs/user-guide.es.md"
grep -q '^| `M+` | Ctrl+P |' "$copy/docs/user-guide.es.md" || fail "no row to make stale"
if "$documents" check "$copy" 2>"$copy/err"; then fail "check passed a stale table"; fi
cat "$copy/err"
grep -q '^pennaru_documents: docs/user-guide.es.md is not as' "$copy/err" ||
  fail "check did not name docs/user-guide.es.md"
grep -q 'Ctrl+P' "$copy/err" || fail "check did not show the stale line"

"$documents" write "$copy"
cmp "$copy/docs/user-guide.es.md" "$root/docs/user-guide.es.md" || fail "write did not restore it"
"$documents" check "$copy" || fail "check fails after write"
echo "PASS"
