#!/usr/bin/env bash
# The calculator as a process whose saves fail once (the test
# pennaru_process_keep_save_faults):
#
#   keep_save_faults_test.sh PENNARU LAYOUT_TOOL FAILING_IO_SHIM
#
#   For write (a full disk), fsync and rename, each in a run of its own with
#   the shim preloaded to fail that call once in the state directory, over
#   a kept Memory +1: the M+ that cannot be saved is said on stderr at once, tried again without
#   another key, kept, and said kept again; "Exit" then ends with exit code
#   0 and the kept Memory is the new one, +7.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  shim=$(realpath "${3:?path of the failing_io_shim library}")
  on_xvfb 1024x768 "$calculator" "$layout_tool" "$shim"
  exit $?
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
shim=$(realpath "${3:?path of the failing_io_shim library}")
# Under AddressSanitizer its run-time library must come first.
asan=$(ldd "$calculator" | awk '/libasan/ { print $3; exit }')
preload=${asan:+$asan:}$shim

for fault in write fsync rename; do
  echo "--- $fault fails once"
  state=$PENNARU_PRIVATE_DIRS/$fault
  kept=$state/pennaru/state.txt
  errors=$PENNARU_PRIVATE_DIRS/$fault.stderr
  mkdir -p "$state/pennaru"
  # A kept file already there: each save then replaces it (a rename).
  printf 'pennaru-state 1\nmemory +1\ntape 0\nend\n' >"$kept"
  env -u QT_QPA_PLATFORM XDG_STATE_HOME="$state" LD_PRELOAD="$preload" PENNARU_FAULT="$fault" \
    PENNARU_FAULT_DIR="$state/pennaru" "$calculator" </dev/null 2>"$errors" &
  pid=$!
  pennaru_wait_window "$layout_tool" 30 || {
    kill "$pid" 2>/dev/null
    fail "the calculator window did not appear"
  }
  sleep 0.3 # let the window take its place
  for key in DID_DIGIT_6 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
  for ((i = 0; i < 100; i++)); do
    grep -qx 'memory +7' "$kept" 2>/dev/null && grep -q 'kept again' "$errors" && break
    sleep 0.1
  done
  grep -q "^pennaru: cannot keep Memory and the tape: $kept cannot be written\$" "$errors" || {
    kill "$pid" 2>/dev/null
    fail "$fault: the failed save was not said: $(cat "$errors")"
  }
  grep -qx 'memory +7' "$kept" 2>/dev/null || {
    kill "$pid" 2>/dev/null
    fail "$fault: Memory +7 was not kept after the retry: $(cat "$kept" 2>/dev/null)"
  }
  grep -q "^pennaru: Memory and the tape are kept again in $kept\$" "$errors" ||
    fail "$fault: stderr did not say that saving works again: $(cat "$errors")"
  pennaru_exit "$pid" 30 || fail "$fault: Exit did not end the calculator cleanly"
  grep -qx 'memory +7' "$kept" || fail "$fault: the kept Memory after Exit: $(cat "$kept")"
done
echo "PASS"
