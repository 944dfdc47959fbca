#!/usr/bin/env bash
# Takes a picture of the whole screen with the calculator, its tape and its
# help open, on each of the usual screen sizes at scales 1, 1.5 and 2, with
# openbox as the window manager on a virtual X screen (Xvfb): to see that
# every window opens wholly on the screen and that the help leaves keys in
# sight. The pictures are written as DIR/WIDTHxHEIGHT-scaleS.png.
#
#   scripts/scale-screenshots.sh [DIR]    (default build/scale-screenshots)
#
# Needs a dev build (make build) and the packages of the other screenshot
# scripts (scripts/install-deps.sh).
set -euo pipefail

# shellcheck source=SCRIPTDIR/screenshot_session.sh
source "$(dirname "$0")/screenshot_session.sh" scale-screenshots

if [ "${1:-}" != "--on-display" ]; then
  dir=$(realpath -m "${1:-$root/build/scale-screenshots}")
  screenshot_check_build openbox
  mkdir -p "$dir"
  for screen in 800x600 1024x768 1280x800 1920x1080; do
    for scale in 1 1.5 2; do
      screenshot_on_xvfb "$screen" "$scale" "$dir/$screen-scale$scale.png"
    done
  done
  exit 0
fi

scale=$2
output=$3
screenshot_on_display openbox
screenshot_start_calculator QT_SCALE_FACTOR="$scale"

for key in DID_DIGIT_1 DID_DIGIT_0 DID_DIGIT_0 DID_ADD DID_DIGIT_7 DID_SUBTRACT; do
  pennaru_click "$key"
done
xdotool windowfocus --sync "$PENNARU_WINDOW" key ctrl+t
timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' >/dev/null
xdotool windowfocus --sync "$PENNARU_WINDOW" key F1
help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Help$' | head -n 1)
sleep 1 # let the frames and the guide reach the screen

import -window root "png:$output"
# The help and the tape may lie over "Exit" on a small screen.
xdotool windowfocus --sync "$help" key ctrl+w
sleep 0.5
import -window root "png:${output%.png}-after-help.png"
xdotool windowfocus --sync "$PENNARU_WINDOW" key ctrl+t
sleep 0.5
screenshot_end_calculator
echo "scale-screenshots: wrote $output"
