#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_tape):
#
#   tape_test.sh PENNARU LAYOUT_TOOL
#
#   On a virtual X screen, Ctrl+T on the calculator opens the window
#   "Pennaru - Tape" while the keys stay with the calculator; Ctrl+A and
#   Ctrl+C there put the tape on the clipboard as plain text (read back
#   with xclip).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  on_xvfb 1024x768 "$calculator" "$layout_tool"
  exit $?
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
env -u QT_QPA_PLATFORM "$calculator" </dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"
for key in DID_DIGIT_1 DID_DIGIT_0 DID_DIGIT_0 DID_ADD DID_DIGIT_7 DID_SUBTRACT; do
  pennaru_click "$key" || fail "cannot click $key"
done
xdotool windowfocus --sync "$PENNARU_WINDOW"
xdotool key ctrl+t
tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' | head -n 1)
[ -n "$tape" ] || fail "Ctrl+T did not open the window \"Pennaru - Tape\""
# The keyboard still reaches the calculator: 2 + goes on the tape.
xdotool key 2 plus
xdotool windowfocus --sync "$tape"
xdotool key ctrl+a ctrl+c
expected="                             +100 +
                             +100 *
                               +7 -
                              +93 *
                               +2 +
                              +95 *"
copied=""
for ((i = 0; i < 50; i++)); do
  copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ "$copied" = "$expected" ] &&
    break
  sleep 0.1
done
if [ "$copied" != "$expected" ]; then
  printf 'clipboard:\n%s\n' "$copied" >&2
  fail "Ctrl+A, Ctrl+C in the tape did not copy the tape"
fi
targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS 2>/dev/null)
if grep -q 'text/html' <<<"$targets"; then fail "the tape was copied as rich text"; fi
# Ctrl+T from the tape closes it again.
xdotool key ctrl+t
for ((i = 0; i < 50; i++)); do
  xdotool search --onlyvisible --name '^Pennaru - Tape$' >/dev/null || break
  sleep 0.1
done
if xdotool search --onlyvisible --name '^Pennaru - Tape$' >/dev/null; then
  fail "Ctrl+T in the tape did not close it"
fi
pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"
trap - EXIT
echo "PASS"
