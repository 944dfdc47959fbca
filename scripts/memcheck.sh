#!/usr/bin/env bash
# Runs the engine's unit tests and those of the library's value and adder under Valgrind's memcheck, on
# the dev build (built by `make test`): a second, independent check for reads
# of uninitialised or freed memory besides the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
for test in build/dev/calculator/tests/calculator_engine_test build/dev/decimal/tests/{value,adder}_test; do
  [ -x "$test" ] || continue
  echo "== memcheck $(basename "$test")"
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --quiet "$test" --gtest_brief=1 >/tmp/memcheck.$$.log 2>&1 || status=$?
  tail -n 3 /tmp/memcheck.$$.log
  if [ "$status" -ne 0 ]; then
    cat /tmp/memcheck.$$.log
    break
  fi
done
rm -f /tmp/memcheck.$$.log
exit "$status"
