#!/usr/bin/env bash
# check-layout.py, given a Layout that names a file the tree lacks and leaves
# out folders with sources, fails and names them; what it names rightly it
# does not report. The Layout is a small one of the test's own, held to the
# project's tree.
#
#   scripts/check-layout-faults.sh ROOT
set -euo pipefail
root=${1:?root of the project}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cat >"$work/README.md" <<'LAYOUT'
# A project

## Layout

```
decimal/       the library
  bcd.h        its header
  nothere.h    a file that is not there
  tests/       its tests
calculator/    the application
```
LAYOUT
if python3 "$root/scripts/check-layout.py" "$root" "$work/README.md" 2>"$work/err"; then
  fail "a Layout with a wrong name and missing folders passed"
fi
cat "$work/err"
grep -q '^  names decimal/nothere.h, which is not in the tree$' "$work/err" ||
  fail "the wrong name was not reported"
grep -q '^  does not name decimal/internal/, which holds sources$' "$work/err" ||
  fail "an unnamed folder was not reported"
grep -q '^  does not name calculator/engine/, which holds sources$' "$work/err" ||
  fail "an unnamed folder below a named one was not reported"
if grep -q 'bcd\.h\|decimal/tests/,' "$work/err"; then
  fail "a rightly named file or a tests/ folder beside a named one was reported"
fi
echo "PASS"
