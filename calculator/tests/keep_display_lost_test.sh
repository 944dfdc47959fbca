#!/usr/bin/env bash
# The calculator as a process whose display server goes away (the test
# pennaru_process_keep_display_lost):
#
#   keep_display_lost_test.sh PENNARU LAYOUT_TOOL
#
#   Keys are pressed and the X server is ended at once, before the tape's
#   timer could save them. Qt then ends the calculator with exit code 1; the
#   last save comes first, so the kept tape holds the last key's line.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
kept=$XDG_STATE_HOME/pennaru/state.txt
errors=$PENNARU_PRIVATE_DIRS/stderr.txt
command -v Xvfb >/dev/null || fail "Xvfb is missing (scripts/install-deps.sh)"
# An X server of the test's own, which it ends. It takes a free display
# number itself (-displayfd) and says which, so that it never stands at a
# number another test has found unused.
exec 3>"$PENNARU_PRIVATE_DIRS/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
server=$!
exec 3>&-
on_exit 'kill "$server" 2>/dev/null'
for ((i = 0; i < 100; i++)); do
  [ -s "$PENNARU_PRIVATE_DIRS/display" ] && break
  sleep 0.1
done
export DISPLAY=:$(tr -d '\n' <"$PENNARU_PRIVATE_DIRS/display")
for ((i = 0; i < 100; i++)); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY"

# Qt ends the process from inside its event loop: what is left then is no
# leak (for the sanitizer builds).
LSAN_OPTIONS="${LSAN_OPTIONS:-}:detect_leaks=0" env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$errors" &
pid=$!
pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"
sleep 0.3 # let the window take its place
for key in DID_DIGIT_5 DID_ADD DID_DIGIT_7 DID_ADD; do pennaru_click "$key"; done
sleep 0.2 # the clicks reach the calculator; the tape's timer waits a second
kill -TERM "$server"
pennaru_wait_exit "$pid" 30
rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc after the display server went away, expected Qt's 1"
grep -q '^ *+7 +$' "$kept" 2>/dev/null ||
  fail "the last key's line was not kept: $(cat "$kept" 2>/dev/null) $(cat "$errors")"
echo "PASS"
