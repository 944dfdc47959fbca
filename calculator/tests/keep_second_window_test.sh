#!/usr/bin/env bash
# Two calculators on one home (the test pennaru_process_keep_second_window):
#
#   keep_second_window_test.sh PENNARU LAYOUT_TOOL
#
#   The first keeps Memory +5. The second says at once, in its lasting mark
#   as a screen reader finds it, that it is a second window and that the
#   first keeps Memory +5; the first has no mark. The second's keys are not
#   kept while the first runs; once the first has ended, the second's end
#   asks whether to keep its Memory and tape instead, and Return (Keep, the
#   default) keeps them.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")
python=/usr/bin/python3

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (scripts/install-deps.sh)"
  "$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps.sh)"
  on_xvfb 1024x768 "$calculator" "$layout_tool"
  exit $?
fi
if [ -z "${PENNARU_ON_BUS:-}" ]; then
  touch "$PENNARU_STARTED"
  PENNARU_ON_BUS=1 timeout 200 dbus-run-session -- bash "$0" "$@"
  exit $?
fi

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
kept=$XDG_STATE_HOME/pennaru/state.txt
title=$(awk '$1 == "frame" { $1 = ""; $2 = ""; $3 = ""; sub(/^ +/, ""); print; exit }' \
  <<<"$("$layout_tool")")
probe() { "$python" "$here/keeping_mark_probe.py" "$@"; }
start() {
  env -u QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$calculator" </dev/null \
    2>"$PENNARU_PRIVATE_DIRS/$1.stderr" &
}

start first
first=$!
on_exit 'kill "$first" 2>/dev/null'
pennaru_wait_window "$layout_tool" 30 || fail "the first calculator window did not appear"
first_window=$PENNARU_WINDOW
sleep 0.3 # let the window take its place
for key in DID_DIGIT_5 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
for ((i = 0; i < 100; i++)); do
  grep -qx 'memory +5' "$kept" 2>/dev/null && break
  sleep 0.1
done
grep -qx 'memory +5' "$kept" || fail "the first calculator did not keep Memory +5"
probe gone || fail "the first calculator shows the mark"

start second
second=$!
on_exit 'kill "$second" 2>/dev/null'
second_window=
for ((i = 0; i < 300; i++)); do
  second_window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null |
    grep -vx "$first_window" | head -n 1)
  [ -n "$second_window" ] || { sleep 0.1; continue; }
  break
done
[ -n "$second_window" ] || fail "the second calculator window did not appear"
probe shown "This is a second Pennaru window: its Memory and tape are not kept. The first window keeps Memory +5." ||
  fail "the second window did not say what it is and what the first keeps"
sleep 0.3
PENNARU_WINDOW=$second_window
xdotool windowraise "$second_window"
for key in DID_DIGIT_3 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
sleep 0.5
grep -qx 'memory +5' "$kept" || fail "the second calculator's M+ was kept: $(cat "$kept")"

PENNARU_WINDOW=$first_window
xdotool windowraise "$first_window"
pennaru_exit "$first" 30 || fail "Exit did not end the first calculator cleanly"

PENNARU_WINDOW=$second_window
xdotool windowraise "$second_window"
pennaru_click DID_EXIT
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pennaru$' | head -n 1)
[ -n "$box" ] || fail "the second calculator's end did not ask whether to keep its Memory"
xdotool windowfocus --sync "$box" key --clearmodifiers Return
pennaru_wait_exit "$second" 30
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after the second calculator kept its Memory, expected 0"
grep -qx 'memory +3' "$kept" || fail "the second calculator's Memory +3 was not kept: $(cat "$kept")"
grep -q '^ *+3 M+$' "$kept" || fail "the second calculator's tape was not kept: $(cat "$kept")"
echo "PASS"
