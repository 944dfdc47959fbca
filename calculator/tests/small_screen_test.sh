#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_small_screen):
#
#   small_screen_test.sh PENNARU LAYOUT_TOOL
#
#   On an 800 x 600 screen at scale 2 (400 x 300 device-independent pixels,
#   less than the template's 500 x 268 and openbox's frame), with openbox as
#   the window manager: the window, frame and all, opens wholly on the
#   screen, smaller than the template and in its proportions; its keys work
#   where they are drawn (1 0 0 + 7 - gives Accum +93, read with Ctrl+C);
#   Ctrl+Q ends it with exit code 0.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  command -v openbox >/dev/null || fail "openbox is missing (scripts/install-deps.sh)"
  on_xvfb 800x600 "$calculator" "${2:?path of pennaru_dialog_layout}" || exit 1
  echo "PASS"
  exit 0
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
openbox --sm-disable >/dev/null 2>&1 &
on_exit "kill $! 2>/dev/null"
sleep 1 # let openbox take the screen before the window is mapped

env -u QT_QPA_PLATFORM QT_SCALE_FACTOR=2 "$calculator" </dev/null &
pid=$!
on_exit "kill $pid 2>/dev/null"
pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"
sleep 1 # let the window manager frame it and the window fit its frame in

# The frame: the client's place and size with openbox's frame extents
# (left, right, top, bottom) around it.
eval "$(xdotool getwindowgeometry --shell "$PENNARU_WINDOW")"
extents=$(xprop -id "$PENNARU_WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
[ -n "$extents" ] || fail "openbox gave the window no frame"
IFS=, read -r left right top bottom <<<"$extents"
echo "window at ($X, $Y), $WIDTH x $HEIGHT pixels, frame extents $extents"
((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= 800 && Y + HEIGHT + bottom <= 600)) ||
  fail "the window and its frame are not wholly on the 800 x 600 screen at scale 2"
((WIDTH < 1000 && HEIGHT < 536)) || fail "the window kept its template size ($WIDTH x $HEIGHT)"
# In the template's proportions (500 x 268), to a few pixels.
((WIDTH * 268 - HEIGHT * 500 < 6 * 500 && HEIGHT * 500 - WIDTH * 268 < 6 * 500)) ||
  fail "the window is not in its proportions: $WIDTH x $HEIGHT"

PENNARU_WIDTH=$WIDTH PENNARU_HEIGHT=$HEIGHT
for key in DID_DIGIT_1 DID_DIGIT_0 DID_DIGIT_0 DID_ADD DID_DIGIT_7 DID_SUBTRACT; do
  pennaru_click "$key" || fail "no key $key"
done
printf '' | xclip -selection clipboard
xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+c
copied=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
  copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ "$copied" = "+93" ] && break
  sleep 0.2
done
[ "$copied" = "+93" ] || fail "Accum copied as \"$copied\" after 1 0 0 + 7 -, expected +93"

xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
pennaru_wait_exit "$pid" 30
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after Ctrl+Q, expected 0"
