#!/usr/bin/env bash
# Takes the README's pictures: starts the calculator on a virtual X screen
# (Xvfb), keys in a short calculation, captures the window with ImageMagick's
# import and ends the calculator with "Exit"; then, in a second run, keys in
# the README's worked examples, opens the tape with Ctrl+T and captures the
# calculator with the tape beside it.
#
#   scripts/screenshot.sh [OUTPUT.png [TAPE.png]]
#       (default docs/calculator.png and docs/tape.png)
#
# Needs a dev build (make build) and the packages xvfb, xauth, xdotool and
# imagemagick (scripts/install-deps.sh). There is no window manager on the
# virtual screen, so the picture shows the window's inside, without a frame.
set -euo pipefail

# shellcheck source=SCRIPTDIR/screenshot_session.sh
source "$(dirname "$0")/screenshot_session.sh" screenshot

if [ "${1:-}" != "--on-display" ]; then
  output=$(realpath -m "${1:-$root/docs/calculator.png}")
  tape_output=$(realpath -m "${2:-$root/docs/tape.png}")
  screenshot_check_build
  mkdir -p "$(dirname "$output")" "$(dirname "$tape_output")"
  screenshot_on_xvfb 1280x800 "$output" "$tape_output"
  exit 0
fi

output=$2
tape_output=$3
screenshot_on_display
screenshot_start_calculator

# 12345679 x 9 into Accum, a copy in Memory, then 777 keyed into Entry.
for key in DID_DIGIT_1 DID_DIGIT_2 DID_DIGIT_3 DID_DIGIT_4 DID_DIGIT_5 DID_DIGIT_6 DID_DIGIT_7 \
  DID_DIGIT_9 DID_ADD DID_DIGIT_9 DID_MULTIPLY DID_MEMORY_PLUS DID_DIGIT_7 DID_DIGIT_7 \
  DID_DIGIT_7; do
  pennaru_click "$key"
done
sleep 0.5 # let the last key's redraw reach the screen

import -window "$PENNARU_WINDOW" "png:$output"
screenshot_end_calculator
echo "screenshot: wrote $output"

# The tape beside the calculator: 100 - 7 = keyed as on other calculators,
# then 100 + 7 - and 12345679 + 9 x in the adding-machine order.
screenshot_start_calculator
for key in DID_DIGIT_1 DID_DIGIT_0 DID_DIGIT_0 DID_SUBTRACT DID_DIGIT_7 DID_ACCUMULATE DID_CLEAR \
  DID_DIGIT_1 DID_DIGIT_0 DID_DIGIT_0 DID_ADD DID_DIGIT_7 DID_SUBTRACT DID_CLEAR \
  DID_DIGIT_1 DID_DIGIT_2 DID_DIGIT_3 DID_DIGIT_4 DID_DIGIT_5 DID_DIGIT_6 DID_DIGIT_7 DID_DIGIT_9 \
  DID_ADD DID_DIGIT_9 DID_MULTIPLY; do
  pennaru_click "$key"
done
xdotool windowfocus --sync "$PENNARU_WINDOW" key ctrl+t
tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' | head -n 1)
sleep 0.5 # let both windows reach the screen

# The smallest rectangle around both windows, with a margin.
margin=8
read -r left top right bottom < <(
  for window in "$PENNARU_WINDOW" "$tape"; do
    (
      eval "$(xdotool getwindowgeometry --shell "$window")"
      echo "$X $Y $((X + WIDTH)) $((Y + HEIGHT))"
    )
  done | awk -v m="$margin" '
    NR == 1 { l = $1; t = $2; r = $3; b = $4 }
    { if ($1 < l) l = $1; if ($2 < t) t = $2; if ($3 > r) r = $3; if ($4 > b) b = $4 }
    END { print l - m, t - m, r + m, b + m }')
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
  "png:$tape_output"
screenshot_end_calculator
echo "screenshot: wrote $tape_output"
