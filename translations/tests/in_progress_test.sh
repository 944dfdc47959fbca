#!/usr/bin/env bash
# A language started with update-translations.sh --new and left unfinished:
# the check fails while the language is offered as done, and passes once
# translations/languages-in-progress.txt names it. On a copy of what the
# check reads (the program's sources, data/, scripts/, translations/).
#
#   in_progress_test.sh ROOT   (LUPDATE names Qt's lupdate)
set -euo pipefail
root=${1:?root of the project}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$root/calculator" "$root/data" "$root/scripts" "$root/translations" "$copy/"
check() { bash "$copy/scripts/update-translations.sh" --check >"$copy/out" 2>&1; }

check || { cat "$copy/out"; fail "the committed translations do not pass the check"; }
bash "$copy/scripts/update-translations.sh" --new it >/dev/null
grep -q 'type="unfinished"' "$copy/translations/pennaru_it.ts" || fail "--new left nothing unfinished"
if check; then fail "the check passed an unfinished language that is not in progress"; fi
grep -q 'pennaru_it.ts has [0-9]* unfinished entries' "$copy/out" || {
  cat "$copy/out"
  fail "the check did not name the unfinished language"
}
echo it >>"$copy/translations/languages-in-progress.txt"
check || { cat "$copy/out"; fail "the check failed a language in progress"; }
grep -q 'pennaru_it.ts is in progress, [0-9]* texts unfinished' "$copy/out" ||
  fail "the check did not say the language is in progress"
echo "PASS"
