#!/usr/bin/env bash
# Takes the README's picture of the calculator window: starts the calculator
# on a virtual X screen (Xvfb), keys in a short calculation, captures the
# window with ImageMagick's import and ends the calculator with "Exit".
#
#   scripts/screenshot.sh [OUTPUT.png]     (default docs/calculator.png)
#
# Needs a dev build (make build) and the packages xvfb, xauth, xdotool and
# imagemagick (scripts/install-deps.sh). There is no window manager on the
# virtual screen, so the picture shows the window's inside, without a frame.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${PENNARU_BUILD_DIR:-$root/build/dev}
calculator=$build/calculator/pennaru
layout_tool=$build/calculator/tests/pennaru_dialog_layout

if [ "${1:-}" != "--on-display" ]; then
  output=$(realpath -m "${1:-$root/docs/calculator.png}")
  for f in "$calculator" "$layout_tool"; do
    if [ ! -x "$f" ]; then
      echo "screenshot: $f is missing; run 'make build' first" >&2
      exit 1
    fi
  done
  mkdir -p "$(dirname "$output")"
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    bash "$0" --on-display "$output"
fi

output=$2
# shellcheck source=SCRIPTDIR/../calculator/tests/xvfb_driver.sh
source "$root/calculator/tests/xvfb_driver.sh"

"$calculator" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
pennaru_wait_window "$layout_tool"

# 12345679 x 9 into Accum, a copy in Memory, then 777 keyed into Entry.
for key in DID_DIGIT_1 DID_DIGIT_2 DID_DIGIT_3 DID_DIGIT_4 DID_DIGIT_5 DID_DIGIT_6 DID_DIGIT_7 \
  DID_DIGIT_9 DID_ADD DID_DIGIT_9 DID_MULTIPLY DID_MEMORY_PLUS DID_DIGIT_7 DID_DIGIT_7 \
  DID_DIGIT_7; do
  pennaru_click "$key"
done
sleep 0.5 # let the last key's redraw reach the screen

import -window "$PENNARU_WINDOW" "png:$output"
pennaru_click DID_EXIT
status=0
pennaru_wait_exit "$pid" || status=$?
trap - EXIT
if [ "$status" -ne 0 ]; then
  echo "screenshot: the calculator ended with exit code $status" >&2
  exit 1
fi
echo "screenshot: wrote $output"
