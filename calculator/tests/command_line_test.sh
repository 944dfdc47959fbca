#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_command_line):
#
#   command_line_test.sh PENNARU
#
#   Without a display: --help and -h print the usage and the options on
#   stdout, --version and -v "pennaru VERSION", each with exit code 0 and
#   nothing on stderr; an unknown option, or an argument, gives one line on
#   stderr naming it, nothing on stdout and exit code 2.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

# expect_output CODE STDOUT_PATTERN STDERR_PATTERN ARGS...: runs the
# calculator with ARGS and no display, in the language of $lang (a value
# for LANG, the C locale by default); the exit code must be CODE, and
# stdout and stderr must match the extended regular expressions (the
# empty pattern: nothing at all).
lang=C
expect_output() {
  local code=$1 out=$2 err=$3 scratch rc
  shift 3
  scratch=$(mktemp -d)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
    timeout 30 "$calculator" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
  rc=$?
  echo "--- LANG=$lang pennaru $* -> exit code $rc"
  cat "$scratch/out" "$scratch/err"
  [ "$rc" -eq "$code" ] || fail "exit code $rc after $*, expected $code"
  if [ -z "$out" ]; then
    [ ! -s "$scratch/out" ] || fail "output on stdout after $*"
  else
    grep -Eq "$out" "$scratch/out" || fail "stdout after $* does not match $out"
  fi
  if [ -z "$err" ]; then
    [ ! -s "$scratch/err" ] || fail "output on stderr after $*"
  else
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "not one line on stderr after $*"
    grep -Eq "$err" "$scratch/err" || fail "stderr after $* does not match $err"
  fi
  rm -rf "$scratch"
}
usage='^Usage: pennaru \[OPTION\]$'
version='^pennaru [0-9]+\.[0-9]+\.[0-9]+$'
expect_output 0 "$usage" "" --help
expect_output 0 "$usage" "" -h
expect_output 0 "^  -v, --version +Prints" "" --help
expect_output 0 "$version" "" --version
expect_output 0 "$version" "" -v
expect_output 2 "" "^pennaru: unknown option '--bogus' \\(pennaru --help lists the options\\)$" \
  --bogus
expect_output 2 "" "^pennaru: unknown option '-x' " -x
expect_output 2 "" "^pennaru: unexpected argument '12' " 12
expect_output 2 "" "^pennaru: unexpected value after '--help'" --help=yes
# Qt's own options are not the program's.
expect_output 2 "" "^pennaru: unknown option '--platform' " --platform offscreen
# In the user's language, also Qt's own reason: the translations are
# installed before the command line is read, still without a display.
lang=de_DE.UTF-8
expect_output 0 '^Aufruf: pennaru \[OPTION\]$' "" --help
expect_output 0 "^  -v, --version +Gibt den Namen und die Version des Programms aus und beendet sich\.$" "" -h
expect_output 0 "$version" "" --version
expect_output 2 "" "^pennaru: unbekannte Option „--bogus“ \(pennaru --help zeigt die Optionen\)$" \
  --bogus
expect_output 2 "" "^pennaru: Wert unerwartet nach '--help' \(pennaru --help zeigt die Optionen\)$" \
  --help=yes
lang=C
expect_output 0 "^Options:$" "" --help
expect_output 2 "" "^pennaru: unexpected value after '--help' \(pennaru --help lists the options\)$" \
  --help=yes
echo "PASS"
