#!/usr/bin/env bash
# The calculator as a Wayland client whose compositor goes away (the test
# pennaru_process_keep_wayland_lost):
#
#   keep_wayland_lost_test.sh PENNARU
#
#   It starts on a kept file that cannot be read, so that the tape holds
#   the notice that says so, which is saved only at the next save; then the
#   headless weston it runs on is ended. Qt's Wayland client hears of it on
#   its event thread and ends the process from there with exit code 1; the
#   last save comes first, so the kept file holds the notice.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

command -v weston >/dev/null || fail "weston is missing (scripts/install-deps.sh)"
scratch=$PENNARU_PRIVATE_DIRS
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
socket=pennaru-wayland-lost-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --width=1024 --height=768 >"$scratch/weston.log" 2>&1 &
weston=$!
on_exit 'kill "$weston" 2>/dev/null'
for ((i = 0; i < 100; i++)); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$scratch/weston.log")"

kept=$XDG_STATE_HOME/pennaru/state.txt
mkdir -p "$XDG_STATE_HOME/pennaru"
printf 'half a file\n' >"$kept"
LSAN_OPTIONS="${LSAN_OPTIONS:-}:detect_leaks=0" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
  "$calculator" </dev/null 2>"$scratch/stderr.txt" &
pid=$!
on_exit 'kill "$pid" 2>/dev/null'
for ((i = 0; i < 100; i++)); do
  [ -e "$kept.damaged" ] && break
  sleep 0.1
done
[ -e "$kept.damaged" ] || fail "the calculator did not start: $(cat "$scratch/stderr.txt")"
sleep 1 # the window comes up on the compositor
kill "$weston"
pennaru_wait_exit "$pid" 30
rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc after the compositor went away, expected Qt's 1"
grep -q '^Kept Memory and tape could not be read' "$kept" 2>/dev/null ||
  fail "the last state was not saved: $(cat "$kept" 2>/dev/null) $(cat "$scratch/stderr.txt")"
echo "PASS"
