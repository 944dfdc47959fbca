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
# calculator as it first starts.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${PENNARU_BUILD_DIR:-$root/build/dev}
calculator=$build/calculator/pennaru
layout_tool=$build/calculator/tests/pennaru_dialog_layout

if [ "${1:-}" != "--on-display" ]; then
  output=$(realpath -m "${1:-$root/docs/help.png}")
  scale2_output=$(realpath -m "${2:-$root/docs/help-scale2.png}")
  for f in "$calculator" "$layout_tool"; do
    if [ ! -x "$f" ]; then
      echo "help-screenshot: $f is missing; run 'make build' first" >&2
      exit 1
    fi
  done
  command -v openbox >/dev/null || {
    echo "help-screenshot: openbox is missing (scripts/install-deps.sh)" >&2
    exit 1
  }
  mkdir -p "$(dirname "$output")" "$(dirname "$scale2_output")"
  xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" bash "$0" --on-display 1 "$output"
  xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" bash "$0" --on-display 2 "$scale2_output"
  exit 0
fi

scale=$2
output=$3
# shellcheck source=SCRIPTDIR/../calculator/tests/xvfb_driver.sh
source "$root/calculator/tests/xvfb_driver.sh"

home=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1 # let openbox take the screen before any window is mapped

XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state QT_SCALE_FACTOR=$scale "$calculator" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
pennaru_wait_window "$layout_tool"

# "100 - 7 =" keyed as on a pocket calculator: Accum shows -93.
for key in DID_DIGIT_1 DID_DIGIT_0 DID_DIGIT_0 DID_SUBTRACT DID_DIGIT_7 DID_ACCUMULATE; do
  pennaru_click "$key"
done
xdotool windowfocus --sync "$PENNARU_WINDOW" key F1
help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Help$' | head -n 1)
sleep 1 # let the frame and the guide reach the screen

import -frame -window "$help" "png:$output"
xdotool windowfocus --sync "$help" key ctrl+w
pennaru_exit "$pid" || {
  echo "help-screenshot: Exit did not end the calculator cleanly" >&2
  exit 1
}
trap - EXIT
kill "$wm" 2>/dev/null || true
rm -rf "$home"
echo "help-screenshot: wrote $output (scale $scale)"
