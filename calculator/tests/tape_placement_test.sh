#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_tape_placement):
#
#   tape_placement_test.sh PENNARU LAYOUT_TOOL
#
#   On 800 x 600, 1024 x 768 and 1280 x 800 screens at scale factors 1, 1.5
#   and 2, Ctrl+T opens the tape wholly on the screen and never over the
#   three displays; where the screen has room beside, below or above the
#   calculator, over none of it.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  # One screen a run of Xvfb, the three scales one after the other on it.
  for screen in 800x600 1024x768 1280x800; do
    on_xvfb "$screen" "$calculator" "$layout_tool" "$screen" || exit 1
  done
  echo "PASS"
  exit 0
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
screen=$3
screen_width=${screen%x*} screen_height=${screen#*x}
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
trap 'rm -rf "$scratch"' EXIT
# scale, and whether the tape covers none of the calculator ("clear") or
# may lie over its keys ("keys"): at scale 1 the calculator is 500 x 268
# pixels and the tape about 400 x 300, shortened to the room below or
# above the calculator down to its least height. At scale 2 on 800 x 600
# the calculator is larger than the screen, and on 1024 x 768 the room
# below it is less than the tape's least height.
while read -r scale expect; do
  # Each run starts afresh: no tape shown or sized by the run before.
  env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$scratch/$scale" \
    XDG_STATE_HOME="$scratch/$scale" XDG_RUNTIME_DIR="$scratch/runtime" "$calculator" </dev/null &
  pid=$!
  pennaru_wait_window "$layout_tool" 30 || {
    kill "$pid" 2>/dev/null
    fail "the calculator window did not appear"
  }
  sleep 0.3 # let the window take its place
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+t
  tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' | head -n 1)
  [ -n "$tape" ] || {
    kill "$pid" 2>/dev/null
    fail "Ctrl+T did not open the tape on ${screen} at scale ${scale}"
  }
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$PENNARU_WINDOW")"
  cx=$X cy=$Y cw=$WIDTH ch=$HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$tape")"
  tx=$X ty=$Y tw=$WIDTH th=$HEIGHT
  read -r dl dt dr db < <(displays_rectangle "$cx" "$cy" "$cw" "$ch")
  echo "${screen} at scale ${scale}: calculator (${cx}, ${cy}) ${cw} x ${ch}," \
    "displays (${dl}, ${dt})-(${dr}, ${db}), tape (${tx}, ${ty}) ${tw} x ${th}"
  problem=""
  ((tx >= 0 && ty >= 0 && tx + tw <= screen_width && ty + th <= screen_height)) ||
    problem="the tape is not wholly on the screen"
  if overlaps "$tx" "$ty" $((tx + tw)) $((ty + th)) "$dl" "$dt" "$dr" "$db"; then
    problem="the tape covers the displays"
  fi
  if [ "$expect" = clear ] &&
    overlaps "$tx" "$ty" $((tx + tw)) $((ty + th)) "$cx" "$cy" $((cx + cw)) $((cy + ch)); then
    problem="the tape covers the calculator though the screen has room"
  fi
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
  pennaru_wait_exit "$pid" 30 || fail "the calculator did not end after Ctrl+Q"
  [ -z "$problem" ] || fail "${problem} (${screen} at scale ${scale})"
done <<<"$(awk -v s="$screen" '$1 == s { print $2, $3 }' <<'CASES'
800x600 1 clear
800x600 1.5 clear
800x600 2 keys
1024x768 1 clear
1024x768 1.5 clear
1024x768 2 keys
1280x800 1 clear
1280x800 1.5 clear
1280x800 2 clear
CASES
)"
