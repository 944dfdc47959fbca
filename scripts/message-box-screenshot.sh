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

root=$(cd "$(dirname "$0")/.." && pwd)
build=${PENNARU_BUILD_DIR:-$root/build/dev}
calculator=$build/calculator/pennaru
layout_tool=$build/calculator/tests/pennaru_dialog_layout

if [ "${1:-}" != "--on-display" ]; then
  output=$(realpath -m "${1:-$root/docs/message-box.png}")
  for f in "$calculator" "$layout_tool"; do
    if [ ! -x "$f" ]; then
      echo "message-box-screenshot: $f is missing; run 'make build' first" >&2
      exit 1
    fi
  done
  command -v openbox >/dev/null || {
    echo "message-box-screenshot: openbox is missing (scripts/install-deps.sh)" >&2
    exit 1
  }
  mkdir -p "$(dirname "$output")"
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" --on-display "$output"
fi

output=$2
# shellcheck source=SCRIPTDIR/../calculator/tests/xvfb_driver.sh
source "$root/calculator/tests/xvfb_driver.sh"
# The calculator starts with its defaults, whatever the home keeps, and
# keeps nothing there (the temporary directory stays in /tmp).
pennaru_private_dirs

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1 # let openbox take the screen before any window is mapped

"$calculator" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
pennaru_wait_window "$layout_tool"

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
pennaru_exit "$pid" || {
  echo "message-box-screenshot: Exit did not end the calculator cleanly" >&2
  exit 1
}
trap - EXIT
kill "$wm" 2>/dev/null || true
echo "message-box-screenshot: wrote $output"
