#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_placement):
#
#   placement_test.sh PENNARU LAYOUT_TOOL
#
#   At scale factors 1, 1.5 and 2 on a 1280 x 800 screen, and on a 640 x 480
#   one, the window opens wholly on the screen: at the described place
#   (137, 78) dialog units from the lower left corner where it fits there,
#   else moved just inside. Ctrl+Q then ends the calculator with exit code 0.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  # screen, scale factor, expected x and y of the window in pixels ("-" for
  # anywhere inside): the described place is 274 and 146 pixels from the
  # left and bottom edges at scale 1, and the window is 500 x 268.
  while read -r screen scale x y; do
    echo "--- ${screen} at scale ${scale}"
    on_xvfb "$screen" "$calculator" "$layout_tool" "$screen" "$scale" "$x" "$y" ||
      exit 1
  done <<'CASES'
1280x800 1 274 386
1280x800 1.5 411 -
1280x800 2 280 0
640x480 1 140 66
CASES
  echo "PASS"
  exit 0
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
screen=$3 scale=$4 want_x=$5 want_y=$6
env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" "$calculator" </dev/null &
pid=$!
pennaru_wait_window "$layout_tool" 30 || {
  kill "$pid" 2>/dev/null
  fail "the calculator window did not appear"
}
sleep 0.3 # let the window take its place
eval "$(xdotool getwindowgeometry --shell "$PENNARU_WINDOW")"
echo "window at ($X, $Y), $WIDTH x $HEIGHT pixels"
screen_width=${screen%x*} screen_height=${screen#*x}
((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) || {
  kill "$pid" 2>/dev/null
  fail "the window is not wholly on the ${screen} screen at scale ${scale}"
}
[ "$want_x" = - ] || [ "$X" -eq "$want_x" ] || fail "x is $X, expected $want_x"
[ "$want_y" = - ] || [ "$Y" -eq "$want_y" ] || fail "y is $Y, expected $want_y"
# Ctrl+Q is the platform's Quit: it ends the calculator like "Exit".
xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
pennaru_wait_exit "$pid" 30
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after Ctrl+Q, expected 0"
