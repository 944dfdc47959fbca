#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_keep):
#
#   keep_test.sh PENNARU LAYOUT_TOOL
#
#   Memory and the tape outlive the process: after 4 2 + M+ and "Exit" the
#   kept file holds Memory +42 and the tape, and the next run's MR recalls
#   +42. A damaged kept file is moved aside with one line on stderr and the
#   tape's first line; a state directory that cannot be made is said on
#   stderr, and at the end a box says what is lost; the calculator still
#   ends with exit code 0. SIGTERM, SIGHUP and SIGINT end it with exit code
#   0, keeping its M+. Two calculators with one HOME: the second opens a
#   step aside, keeps nothing and says so, at its end too, and the first's
#   M+ is kept.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  on_xvfb 1024x768 "$calculator" "$layout_tool"
  exit $?
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
kept=$XDG_STATE_HOME/pennaru/state.txt
errors=$PENNARU_PRIVATE_DIRS/stderr.txt
# run_calculator KEY...: starts the calculator, clicks the keys, then
# "Exit"; stderr goes to $errors, where the calculator's own lines start
# with "pennaru:" (Qt may add lines of its own).
run_calculator() {
  env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$errors" &
  pid=$!
  pennaru_wait_window "$layout_tool" 30 || {
    kill "$pid" 2>/dev/null
    fail "the calculator window did not appear"
  }
  for key in "$@"; do pennaru_click "$key" || fail "cannot click $key"; done
  pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"
}

run_calculator DID_DIGIT_4 DID_DIGIT_2 DID_ADD DID_MEMORY_PLUS
[ "$(sed -n 1,3p "$kept")" = "pennaru-state 1
memory +42
tape 4" ] || fail "the kept file after 4 2 + M+ and Exit: $(cat "$kept")"
[ "$(tail -n 1 "$kept")" = end ] || fail "the kept file does not end with \"end\""
[ -s "$XDG_CONFIG_HOME/pennaru/pennaru.conf" ] || fail "no settings file"
! grep -q '^pennaru:' "$errors" || fail "a complaint on stderr: $(cat "$errors")"

run_calculator DID_MEMORY_RECALL DID_ADD
grep -q '^ *+42 MR$' "$kept" || fail "MR in the next run did not recall +42: $(cat "$kept")"
grep -q '^memory +42$' "$kept" || fail "Memory was not kept: $(cat "$kept")"

printf 'half a file\n' >"$kept"
run_calculator
[ "$(grep -c '^pennaru:' "$errors")" -eq 1 ] && grep -q '^pennaru: .*could not be read' "$errors" ||
  fail "a damaged file was not said once on stderr: $(cat "$errors")"
[ "$(cat "$kept.damaged")" = "half a file" ] || fail "the damaged file was not moved aside"
sed -n 4p "$kept" | grep -q '^Kept Memory and tape could not be read' ||
  fail "the tape's first line does not say so: $(cat "$kept")"

# An unwritable state directory: said at start, and at the end, in a box
# the user closes, that what the run holds is lost.
XDG_STATE_HOME=/dev/null/state env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$errors" &
pid=$!
pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"
for key in DID_DIGIT_5 DID_ADD DID_EXIT; do pennaru_click "$key"; done
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pennaru$' | head -n 1)
[ -n "$box" ] || fail "no box at the end said that the run's Memory and tape are lost"
xdotool windowfocus --sync "$box" key --clearmodifiers Return
pennaru_wait_exit "$pid" 30 || fail "the calculator did not end after the box"
grep -q '^pennaru: cannot keep anything' "$errors" ||
  fail "an unwritable state directory was not said on stderr: $(cat "$errors")"
grep -q '^pennaru: Memory +0 and the tape of this window are not kept: ' "$errors" ||
  fail "the end did not say what is lost: $(cat "$errors")"

# SIGTERM, SIGHUP and SIGINT end the calculator as "Exit" does: exit code
# 0, and the M+ just made is kept.
rm -rf "$XDG_STATE_HOME/pennaru"
memory=0
for signal in TERM HUP INT; do
  env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$errors" &
  pid=$!
  pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"
  for key in DID_DIGIT_1 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
  sleep 0.5 # let the clicks reach the calculator before the signal
  kill -"$signal" "$pid"
  pennaru_wait_exit "$pid" 30
  rc=$?
  [ "$rc" -eq 0 ] || fail "SIG$signal ended the calculator with exit code $rc, not 0"
  memory=$((memory + 1))
  grep -q "^memory +$memory\$" "$kept" || fail "SIG$signal: Memory +$memory not kept: $(cat "$kept")"
  ! grep -q '^pennaru:' "$errors" || fail "SIG$signal: a complaint on stderr: $(cat "$errors")"
done

# Two calculators with one HOME: the first keeps; the second opens a step
# right and down of it, keeps nothing and says so; the first's M+ is kept
# whatever the second does and whichever ends first.
title=$(awk '$1 == "frame" { $1 = ""; $2 = ""; $3 = ""; sub(/^ +/, ""); print; exit }' \
  <<<"$("$layout_tool")")
env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$errors" &
first=$!
pennaru_wait_window "$layout_tool" 30 || fail "the first calculator window did not appear"
first_window=$PENNARU_WINDOW
second_errors=$PENNARU_PRIVATE_DIRS/second-stderr.txt
env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$second_errors" &
second=$!
second_window=
for ((i = 0; i < 300; i++)); do
  second_window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null |
    grep -vx "$first_window" | head -n 1)
  [ -z "$second_window" ] || break
  sleep 0.1
done
[ -n "$second_window" ] || fail "the second calculator window did not appear"
sleep 0.3 # let the second window take its place
eval "$(xdotool getwindowgeometry --shell "$first_window")"
first_x=$X first_y=$Y
eval "$(xdotool getwindowgeometry --shell "$second_window")"
[ "$X" -gt "$first_x" ] && [ "$Y" -gt "$first_y" ] ||
  fail "the second window at ($X, $Y) is not a step aside of the first at ($first_x, $first_y)"
grep -q '^pennaru: cannot keep anything between runs: another Pennaru keeps them$' \
  "$second_errors" || fail "the second calculator did not say why it keeps nothing: $(cat "$second_errors")"
# A click goes to the window on top where the two overlap.
PENNARU_WINDOW=$first_window
xdotool windowraise "$first_window"
for key in DID_DIGIT_1 DID_DIGIT_1 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
PENNARU_WINDOW=$second_window
xdotool windowraise "$second_window"
for key in DID_DIGIT_2 DID_DIGIT_2 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
# Its end says that its Memory and tape are lost, the first still keeping.
pennaru_click DID_EXIT
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pennaru$' | head -n 1)
[ -n "$box" ] || fail "the second calculator's end did not say what is lost"
xdotool windowfocus --sync "$box" key --clearmodifiers Return
pennaru_wait_exit "$second" 30 || fail "the second calculator did not end after the box"
PENNARU_WINDOW=$first_window
xdotool windowraise "$first_window"
pennaru_exit "$first" 30 || fail "Exit did not end the first calculator cleanly"
grep -q "^memory +$((memory + 11))\$" "$kept" ||
  fail "the first calculator's M+ 11 was not kept: $(cat "$kept")"
grep -q '^ *+22 ' "$kept" && fail "the second calculator's tape was kept: $(cat "$kept")"
echo "PASS"
