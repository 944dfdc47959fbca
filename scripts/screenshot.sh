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

root=$(cd "$(dirname "$0")/.." && pwd)
build=${PENNARU_BUILD_DIR:-$root/build/dev}
calculator=$build/calculator/pennaru
layout_tool=$build/calculator/tests/pennaru_dialog_layout

if [ "${1:-}" != "--on-display" ]; then
  output=$(realpath -m "${1:-$root/docs/calculator.png}")
  tape_output=$(realpath -m "${2:-$root/docs/tape.png}")
  for f in "$calculator" "$layout_tool"; do
    if [ ! -x "$f" ]; then
      echo "screenshot: $f is missing; run 'make build' first" >&2
      exit 1
    fi
  done
  mkdir -p "$(dirname "$output")" "$(dirname "$tape_output")"
  exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    bash "$0" --on-display "$output" "$tape_output"
fi

output=$2
tape_output=$3
# shellcheck source=SCRIPTDIR/../calculator/tests/xvfb_driver.sh
source "$root/calculator/tests/xvfb_driver.sh"
# The calculator starts with its defaults, whatever the home keeps, and
# keeps nothing there (the temporary directory stays in /tmp).
pennaru_private_dirs

# Starts the calculator and waits for its window.
start_calculator() {
  "$calculator" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  pennaru_wait_window "$layout_tool"
}

# Ends the calculator with "Exit" and checks its exit code.
end_calculator() {
  pennaru_exit "$pid" || {
    echo "screenshot: Exit did not end the calculator cleanly" >&2
    exit 1
  }
  trap - EXIT
}

start_calculator

# 12345679 x 9 into Accum, a copy in Memory, then 777 keyed into Entry.
for key in DID_DIGIT_1 DID_DIGIT_2 DID_DIGIT_3 DID_DIGIT_4 DID_DIGIT_5 DID_DIGIT_6 DID_DIGIT_7 \
  DID_DIGIT_9 DID_ADD DID_DIGIT_9 DID_MULTIPLY DID_MEMORY_PLUS DID_DIGIT_7 DID_DIGIT_7 \
  DID_DIGIT_7; do
  pennaru_click "$key"
done
sleep 0.5 # let the last key's redraw reach the screen

import -window "$PENNARU_WINDOW" "png:$output"
end_calculator
echo "screenshot: wrote $output"

# The tape beside the calculator: 100 - 7 = keyed as on other calculators,
# then 100 + 7 - and 12345679 + 9 x in the adding-machine order.
start_calculator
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
end_calculator
echo "screenshot: wrote $tape_output"
