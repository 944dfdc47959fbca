#!/usr/bin/env bash
# Runs unit tests under Valgrind's memcheck on the dev build (built by
# `make test`): a second, independent check for reads of uninitialised or
# freed memory and for leaks, besides the sanitizer build.
#
# What runs: every test binary of each folder in `folders` (each name an
# add_executable of the folder's CMakeLists.txt), and each binary in
# `binaries`. A binary that is not there is a failure, never a skip: a
# renamed or moved test must be found again here, or the script says so.
# The log names every binary that ran and its result; the last line lists
# them all.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/dev

# Folders whose every test binary runs under memcheck: the libraries without
# a window. A new library of that kind adds its tests folder here.
folders=(
  calculator/engine/tests
  calculator/tape/tests
  calculator/keeping/tests
)
# Single binaries of folders whose other tests take too long under Valgrind.
binaries=(
  decimal/tests/value_test
  decimal/tests/adder_test
  decimal/tests/cobol_field_test
)

tests=("${binaries[@]}")
for folder in "${folders[@]}"; do
  [ -f "$folder/CMakeLists.txt" ] || { echo "memcheck: $folder/CMakeLists.txt is missing" >&2; exit 1; }
  names=$(sed -n 's/^[[:space:]]*add_executable(\([A-Za-z0-9_]*\).*/\1/p' "$folder/CMakeLists.txt")
  [ -n "$names" ] || { echo "memcheck: $folder/CMakeLists.txt builds no test binary" >&2; exit 1; }
  for name in $names; do tests+=("$folder/$name"); done
done

missing=()
for test in "${tests[@]}"; do
  [ -x "$build/$test" ] || missing+=("$build/$test")
done
if [ ${#missing[@]} -ne 0 ]; then
  printf 'memcheck: not built (run make test first, or correct the list in %s):\n' "$0" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
ran=()
for test in "${tests[@]}"; do
  echo "== memcheck $test"
  status=0
  # GTEST_BRIEF shortens GoogleTest's output; Qt Test binaries ignore it.
  # Valgrind is many times slower, so Qt Test's time limit a function grows.
  GTEST_BRIEF=1 QTEST_FUNCTION_TIMEOUT=600000 \
    valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --quiet "$build/$test" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$log"
    echo "memcheck: $test FAILED (status $status)"
    exit "$status"
  fi
  grep -A1 ': Skipped$' "$log" || true
  tail -n 3 "$log"
  ran+=("$(basename "$test")")
done
echo "memcheck: ${#ran[@]} test binaries ran clean under Valgrind: ${ran[*]}"
