#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_xvfb):
#
#   xvfb_test.sh PENNARU LAYOUT_TOOL
#
#   On a virtual X screen (xvfb-run -a picks a free display number) the
#   calculator starts and shows its window; clicks on keys work, and a click
#   on "Exit" ends it with exit code 0.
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
pennaru_wait_window "$layout_tool" 30 || {
  kill "$pid" 2>/dev/null
  fail "the calculator window did not appear"
}
echo "window $PENNARU_WINDOW, $PENNARU_WIDTH x $PENNARU_HEIGHT pixels"
for key in DID_DIGIT_4 DID_DIGIT_2 DID_ADD DID_DIGIT_7 DID_MULTIPLY DID_CLEAR_ENTRY; do
  pennaru_click "$key" || fail "cannot click $key"
done
kill -0 "$pid" 2>/dev/null || fail "the calculator ended before Exit"
pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"
echo "PASS"
