#!/usr/bin/env bash
# Takes the pictures of the help window as a new user meets it: starts
# openbox and the calculator on a virtual X screen (Xvfb), keys in
# "100 - 7 =" the pocket-calculator way, presses F1, captures the window
# "Pennaru - Help" with its title bar, closes it with Ctrl+W and ends the
# calculator with "Exit". It does so twice: at scale 1 on a 1280x800 screen,
# and at scale 2 (QT_SCALE_FACTOR=2) on a 2560x1600 screen, the same room in
# device-independent pixels.
#
#   scripts/help-screenshot.sh [HELP.png [HELP-SCALE2.png]]
#       (default docs/help.png and docs/help-scale2.png)
#
# Needs a dev build (make build) and the packages xvfb, xauth, xdotool,
# imagemagick and openbox (scripts/install-deps.sh). The settings and kept
# state of the runs go to a temporary directory, so the pictures show a
# calculator with its default settings (and without the first start's note).
set -euo pipefail

# shellcheck source=SCRIPTDIR/screenshot_session.sh
source "$(dirname "$0")/screenshot_session.sh" help-screenshot

if [ "${1:-}" != "--on-display" ]; then
  output=$(realpath -m "${1:-$root/docs/help.png}")
  scale2_output=$(realpath -m "${2:-$root/docs/help-scale2.png}")
  screenshot_check_build openbox
  mkdir -p "$(dirname "$output")" "$(dirname "$scale2_output")"
  screenshot_on_xvfb 1280x800 1 "$output"
  screenshot_on_xvfb 2560x1600 2 "$scale2_output"
  exit 0
fi

scale=$2
output=$3
screenshot_on_display openbox
screenshot_start_calculator QT_SCALE_FACTOR="$scale"

# "100 - 7 =" keyed as on a pocket calculator: Accum shows -93.
for key in DID_DIGIT_1 DID_DIGIT_0 DID_DIGIT_0 DID_SUBTRACT DID_DIGIT_7 DID_ACCUMULATE; do
  pennaru_click "$key"
done
xdotool windowfocus --sync "$PENNARU_WINDOW" key F1
help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Help$' | head -n 1)
sleep 1 # let the frame and the guide reach the screen

import -frame -window "$help" "png:$output"
xdotool windowfocus --sync "$help" key ctrl+w
screenshot_end_calculator
echo "help-screenshot: wrote $output (scale $scale)"
