#!/usr/bin/env bash
# Takes the picture of the calculator's message box with its window manager
# frame: starts openbox and the calculator on a virtual X screen (Xvfb), keys
# in a division by zero, captures the box "Pennaru - Error/Action Messages"
# with its title bar, closes it and ends the calculator with "Exit".
#
#   scripts/message-box-screenshot.sh [OUTPUT.png]   (default docs/message-box.png)
#
# Needs a dev build (make build) and the packages xvfb, xauth, xdotool,
# imagemagick and openbox (scripts/install-deps.sh).
set -euo pipefail

# shellcheck source=SCRIPTDIR/screenshot_session.sh
source "$(dirname "$0")/screenshot_session.sh" message-box-screenshot

if [ "${1:-}" != "--on-display" ]; then
  output=$(realpath -m "${1:-$root/docs/message-box.png}")
  screenshot_check_build openbox
  mkdir -p "$(dirname "$output")"
  screenshot_on_xvfb 1024x768 "$output"
  exit 0
fi

output=$2
screenshot_on_display openbox
screenshot_start_calculator

# 5 into Accum, then "/" with Entry 0: "Divide by zero error ".
for key in DID_DIGIT_5 DID_ADD DID_CLEAR_ENTRY; do
  pennaru_click "$key"
done
# The box is modal: the click on "/" returns only once it is closed, so it
# is sent from the background.
pennaru_click DID_DIVIDE &
click=$!
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Error/Action Messages$' |
  head -n 1)
sleep 0.5 # let the frame and the box's contents reach the screen

import -frame -window "$box" "png:$output"
xdotool windowfocus --sync "$box" key Return
wait "$click"
screenshot_end_calculator
echo "message-box-screenshot: wrote $output"
