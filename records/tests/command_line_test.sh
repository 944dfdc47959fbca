#!/usr/bin/env bash
# pennaru-records as a user runs it: --help and --version, every kind of
# command-line and copybook error with its message and exit code 2, decoding
# and encoding through files and standard input and output, a bad field with
# exit code 1, --strict, and a write that fails.
#
#   command_line_test.sh TOOL TESTS_DIR
#
# PENNARU_EMULATOR, when set, runs TOOL (qemu-user in a cross build).
set -uo pipefail
tool=$1
tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

run() {
  # shellcheck disable=SC2086  # the emulator and its options are words
  ${PENNARU_EMULATOR:-} "$tool" "$@"
}

# expect CODE STDOUT STDERR -- ARGUMENTS...: the exit code and both outputs
# (each exactly, or anything for "*").
expect() {
  local code=$1 out=$2 err=$3
  shift 4
  run "$@" >"$work/out" 2>"$work/err" <"${STDIN:-/dev/null}"
  local got=$?
  if [ "$got" -ne "$code" ]; then
    echo "FAIL: pennaru-records $*: exit code $got, expected $code" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
  fi
  if [ "$out" != "*" ] && [ "$(cat "$work/out")" != "$out" ]; then
    echo "FAIL: pennaru-records $*: standard output" >&2
    diff <(printf '%s\n' "$out") "$work/out" >&2
    failures=$((failures + 1))
  fi
  if [ "$err" != "*" ] && [ "$(cat "$work/err")" != "$err" ]; then
    echo "FAIL: pennaru-records $*: standard error" >&2
    diff <(printf '%s\n' "$err") "$work/err" >&2
    failures=$((failures + 1))
  fi
}

try="Try 'pennaru-records --help'."
small=$tests/small.cpy

# Help and version, anywhere on the line.
expect 0 "*" "" -- --help
grep -q '^Usage: pennaru-records \[OPTION\]... decode COPYBOOK \[FILE\]$' "$work/out" ||
  { echo "FAIL: --help has no usage line" >&2; failures=$((failures + 1)); }
for option in --charset=ascii --charset=ebcdic --strict --help --version; do
  grep -q -- "^  $option " "$work/out" ||
    { echo "FAIL: --help does not describe $option" >&2; failures=$((failures + 1)); }
done
expect 0 "*" "" -- decode --version
grep -Eq '^pennaru-records [0-9]+\.[0-9]+\.[0-9]+$' "$work/out" ||
  { echo "FAIL: --version: $(cat "$work/out")" >&2; failures=$((failures + 1)); }

# Command-line errors: exit code 2, the reason and the pointer to --help.
expect 2 "" "pennaru-records: decode or encode is missing
$try" --
expect 2 "" "pennaru-records: 'convert' is not decode or encode
$try" -- convert "$small"
expect 2 "" "pennaru-records: the copybook is missing
$try" -- decode
expect 2 "" "pennaru-records: only one FILE may be given
$try" -- decode "$small" a b
expect 2 "" "pennaru-records: unknown option '--lenient'
$try" -- --lenient decode "$small"
expect 2 "" "pennaru-records: the character set 'latin1' is not ascii or ebcdic
$try" -- --charset=latin1 decode "$small"
expect 2 "" "pennaru-records: cannot read $work/none.cpy: No such file or directory" -- \
  decode "$work/none.cpy"
expect 2 "" "pennaru-records: cannot read $work/none.dat: No such file or directory" -- \
  decode "$small" "$work/none.dat"
expect 2 "" "$tests/bad.cpy:4: VALUE is not supported here (PIC, USAGE, SIGN and OCCURS are)" -- \
  decode "$tests/bad.cpy" /dev/null

# Two records through a file and back through standard input and output.
printf '0042PEN \x01\x23\x4d0007INK \x00\x05\x0c' >"$work/items.dat"
csv=$'ITEM-ID,LABEL,PRICE\r\n42,PEN,-12.34\r\n7,INK,0.50\r'
expect 0 "$csv" "" -- decode "$small" "$work/items.dat"
STDIN="$work/items.dat" expect 0 "$csv" "" -- decode "$small" -
run decode "$small" "$work/items.dat" >"$work/items.csv"
STDIN="$work/items.csv" expect 0 "*" "" -- encode --strict "$small"
cmp -s "$work/out" "$work/items.dat" ||
  { echo "FAIL: encode did not give the records back" >&2; failures=$((failures + 1)); }

# A bad sign nibble (7): reported, an empty cell, the run goes on, exit code 1;
# --strict stops there.
printf '0001A   \x00\x01\x070002B   \x00\x02\x0c' >"$work/bad.dat"
expect 1 $'ITEM-ID,LABEL,PRICE\r\n1,A,\r\n2,B,0.20\r' "*" -- decode "$small" "$work/bad.dat"
grep -q '^pennaru-records: record 1, field PRICE, byte 10: .' "$work/err" ||
  { echo "FAIL: the bad field's line: $(cat "$work/err")" >&2; failures=$((failures + 1)); }
expect 1 $'ITEM-ID,LABEL,PRICE\r' "*" -- --strict decode "$small" "$work/bad.dat"

# Output that cannot be written.
if [ -w /dev/full ]; then
  run decode "$small" "$work/items.dat" >/dev/full 2>"$work/err"
  code=$?
  [ "$code" -eq 2 ] && grep -q '^pennaru-records: the output could not be written$' "$work/err" ||
    { echo "FAIL: writing to /dev/full: exit code $code, $(cat "$work/err")" >&2; failures=$((failures + 1)); }
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "command line: all checks passed"
