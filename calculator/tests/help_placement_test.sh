#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_help_placement):
#
#   help_placement_test.sh PENNARU LAYOUT_TOOL
#
#   On the same screens at the same scales, F1 opens "Pennaru - Help" wholly
#   on the screen and never over the three displays; where the screen has
#   room, over none of the calculator. With the tape shown (Ctrl+T), the
#   help opens over none of the tape either. A second F1 raises the help
#   where it is: moved away by hand, it stays there.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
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
# geometry WINDOW: sets gx gy gw gh to the window's place and size.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  gx=$X gy=$Y gw=$WIDTH gh=$HEIGHT
}
# wait_help: sets help to the shown help window's id.
wait_help() {
  help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Help$' | head -n 1)
  [ -n "$help" ]
}
# scale, and whether the help covers none of the calculator nor the tape
# ("clear"), none of the calculator but the tape where nothing else is
# left ("calculator"), or may lie over the keys ("keys"): alone, and
# then with the tape shown.
while read -r scale alone beside_tape; do
  env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$scratch/$scale" \
    XDG_STATE_HOME="$scratch/$scale" XDG_RUNTIME_DIR="$scratch/runtime" "$calculator" </dev/null &
  pid=$!
  pennaru_wait_window "$layout_tool" 30 || {
    kill "$pid" 2>/dev/null
    fail "the calculator window did not appear"
  }
  sleep 0.3 # let the window take its place
  geometry "$PENNARU_WINDOW"
  cx=$gx cy=$gy cw=$gw ch=$gh
  read -r dl dt dr db < <(displays_rectangle "$cx" "$cy" "$cw" "$ch")
  problem=""
  # check_help WHEN EXPECT [TAPE GEOMETRY]: the help's place.
  check_help() {
    local when=$1 expect=$2
    shift 2
    geometry "$help"
    echo "${screen} at scale ${scale}, ${when}: calculator (${cx}, ${cy}) ${cw} x ${ch}," \
      "help (${gx}, ${gy}) ${gw} x ${gh}${1:+, tape ($1, $2) $3 x $4}"
    ((gx >= 0 && gy >= 0 && gx + gw <= screen_width && gy + gh <= screen_height)) ||
      problem="the help is not wholly on the screen ($when)"
    if overlaps "$gx" "$gy" $((gx + gw)) $((gy + gh)) "$dl" "$dt" "$dr" "$db"; then
      problem="the help covers the displays ($when)"
    fi
    if [ "$expect" != keys ] &&
      overlaps "$gx" "$gy" $((gx + gw)) $((gy + gh)) "$cx" "$cy" $((cx + cw)) $((cy + ch)); then
      problem="the help covers the calculator though the screen has room ($when)"
    fi
    if [ "$expect" = clear ] && [ $# -eq 4 ] &&
      overlaps "$gx" "$gy" $((gx + gw)) $((gy + gh)) "$1" "$2" $(($1 + $3)) $(($2 + $4)); then
      problem="the help covers the tape though the screen has room ($when)"
    fi
  }

  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers F1
  if wait_help; then
    sleep 0.3
    check_help "alone" "$alone"
    # Escape closes the help; then the tape, and F1 again.
    xdotool windowfocus --sync "$help" key --clearmodifiers Escape
    for ((i = 0; i < 50; i++)); do
      xdotool search --onlyvisible --name '^Pennaru - Help$' >/dev/null || break
      sleep 0.1
    done
    xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+t
    tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' | head -n 1)
    [ -n "$tape" ] || problem="Ctrl+T did not open the tape"
  else
    problem="F1 did not open the help"
  fi
  if [ -z "$problem" ]; then
    sleep 0.3
    geometry "$tape"
    tx=$gx ty=$gy tw=$gw th=$gh
    xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers F1
    if wait_help; then
      sleep 0.3
      check_help "beside the tape" "$beside_tape" "$tx" "$ty" "$tw" "$th"
      # Moved by hand, the help stays where it is on a second F1.
      geometry "$help"
      mx=$((gx > 40 ? gx - 40 : gx + 40)) my=$((gy > 30 ? gy - 30 : gy + 30))
      xdotool windowmove --sync "$help" "$mx" "$my"
      xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers F1
      sleep 0.5
      geometry "$help"
      [ "$gx $gy" = "$mx $my" ] ||
        problem="a second F1 moved the help from ($mx, $my) to ($gx, $gy)"
    else
      problem="F1 did not open the help beside the tape"
    fi
  fi
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
  pennaru_wait_exit "$pid" 30 || fail "the calculator did not end after Ctrl+Q"
  [ -z "$problem" ] || fail "${problem} (${screen} at scale ${scale})"
done <<<"$(awk -v s="$screen" '$1 == s { print $2, $3, $4 }' <<'CASES'
800x600 1 clear clear
800x600 1.5 clear calculator
800x600 2 keys keys
1024x768 1 clear clear
1024x768 1.5 clear calculator
1024x768 2 keys keys
1280x800 1 clear clear
1280x800 1.5 clear calculator
1280x800 2 clear calculator
CASES
)"
