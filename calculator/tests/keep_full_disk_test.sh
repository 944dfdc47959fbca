#!/usr/bin/env bash
# The calculator as a process on a full disk (the test
# pennaru_process_keep_full_disk):
#
#   keep_full_disk_test.sh PENNARU LAYOUT_TOOL FAILING_IO_SHIM
#
#   The state directory is a small file system of its own (a tmpfs in a
#   mount namespace of the test's own; without root, in a user namespace
#   too), filled up while the calculator runs. Where neither namespace can
#   mount (a container without the right), the shim stands in for the full
#   disk: every write there fails with ENOSPC until room is made. An M+ that cannot be saved
#   then puts the lasting mark up at once, as a screen reader finds it (the
#   button "Not kept", its description the reason), and says so on stderr;
#   once there is room again, with no other key, the new Memory is kept and
#   the mark goes. With the disk full at "Exit", the box at the end offers
#   to try again, and after room is made a Return keeps the value; with it
#   full at a SIGTERM, nothing can be asked: stderr says it was not kept
#   and the exit code is 1.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")
python=/usr/bin/python3

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  shim=$(realpath "${3:?path of the failing_io_shim library}")
  if [ -z "${PENNARU_FULL_DISK:-}" ]; then
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (scripts/install-deps.sh)"
    "$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps.sh)"
    namespace=(unshare --mount)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
    probe_dir=$(mktemp -d)
    if "${namespace[@]}" mount -t tmpfs -o size=128k pennaru-probe "$probe_dir" 2>/dev/null; then
      rmdir "$probe_dir"
      PENNARU_FULL_DISK=tmpfs "${namespace[@]}" bash "$0" "$@"
      exit $?
    fi
    rmdir "$probe_dir"
    echo "no small file system can be mounted here: the shim fills the disk"
    export PENNARU_FULL_DISK=shim
  fi
  if [ "$PENNARU_FULL_DISK" = tmpfs ]; then
    mkdir -p "$XDG_STATE_HOME"
    mount -t tmpfs -o size=128k,mode=700 pennaru-full-disk "$XDG_STATE_HOME" ||
      fail "cannot mount a small file system at the state directory"
    on_exit 'umount "$XDG_STATE_HOME" 2>/dev/null'
  fi
  on_xvfb 1024x768 "$calculator" "$layout_tool" "$shim"
  exit $?
fi
if [ -z "${PENNARU_ON_BUS:-}" ]; then
  touch "$PENNARU_STARTED"
  PENNARU_ON_BUS=1 timeout 200 dbus-run-session -- bash "$0" "$@"
  exit $?
fi

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
kept=$XDG_STATE_HOME/pennaru/state.txt
filler=$XDG_STATE_HOME/filler
shim=$(realpath "${3:?path of the failing_io_shim library}")
preload=()
if [ "$PENNARU_FULL_DISK" = shim ]; then
  # Under AddressSanitizer its run-time library must come first.
  asan=$(ldd "$calculator" | awk '/libasan/ { print $3; exit }')
  preload=(LD_PRELOAD="${asan:+$asan:}$shim" PENNARU_FAULT=full
    PENNARU_FAULT_DIR="$XDG_STATE_HOME/pennaru" PENNARU_FAULT_FULL="$filler")
fi
errors=$PENNARU_PRIVATE_DIRS/stderr.txt
probe() { "$python" "$here/keeping_mark_probe.py" "$@"; }
# The filler takes all the room; in the shim's stead, it says the disk is full.
fill_disk() { head -c 1M /dev/zero >"$filler" 2>/dev/null; }
# wait_kept MEMORY: waits up to 30 s for the kept file to hold it.
wait_kept() {
  local i
  for ((i = 0; i < 300; i++)); do
    grep -qx "memory $1" "$kept" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "Memory $1 was not kept: $(cat "$kept" 2>/dev/null)"
}
start() {
  env -u QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${preload[@]}" "$calculator" \
    </dev/null 2>"$errors" &
  pid=$!
  on_exit 'kill "$pid" 2>/dev/null'
  pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"
  sleep 0.3 # let the window take its place
}

# A save that fails during the run, and the retry once there is room.
start
for key in DID_DIGIT_4 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
wait_kept +4
fill_disk
for key in DID_DIGIT_3 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
probe shown "cannot be written" || fail "no mark showed while the disk was full"
grep -q "^pennaru: cannot keep Memory and the tape: $kept cannot be written\$" "$errors" ||
  fail "the failed save was not said on stderr: $(cat "$errors")"
grep -qx 'memory +4' "$kept" || fail "the kept file changed on a full disk: $(cat "$kept")"
rm -f "$filler"
wait_kept +11
probe gone || fail "the mark stayed after the save worked again"
grep -q "^pennaru: Memory and the tape are kept again in $kept\$" "$errors" ||
  fail "stderr did not say that saving works again: $(cat "$errors")"

# Full at "Exit": the box offers to try again; room is made, and Return
# (its default button) keeps the value.
fill_disk
for key in DID_DIGIT_2 DID_ADD DID_MEMORY_PLUS DID_EXIT; do pennaru_click "$key"; done
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pennaru$' | head -n 1)
[ -n "$box" ] || fail "no box at the end offered to try the save again"
rm -f "$filler"
xdotool windowfocus --sync "$box" key --clearmodifiers Return
pennaru_wait_exit "$pid" 30
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after the save worked at the end, expected 0"
grep -qx 'memory +20' "$kept" || fail "Memory +20 was not kept at the end: $(cat "$kept")"

# Full at a SIGTERM: nobody to ask; stderr and the exit code say it.
start
fill_disk
for key in DID_DIGIT_1 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
probe shown "cannot be written" || fail "no mark showed while the disk was full"
kill -TERM "$pid"
pennaru_wait_exit "$pid" 30
rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc after a SIGTERM whose save failed, expected 1"
grep -q "^pennaru: Memory and the tape were not kept: $kept cannot be written\$" "$errors" ||
  fail "the failed last save was not said on stderr: $(cat "$errors")"
rm -f "$filler"
echo "PASS"
