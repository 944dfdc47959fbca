#!/usr/bin/env bash
# The calculator as a native Wayland client, driven through the accessibility
# bus.
#
#   wayland_test.sh PENNARU
#
# In a private D-Bus session (dbus-run-session; the accessibility bus is
# started on demand from at-spi2-core) a headless weston compositor runs, and
# the calculator starts on it with QT_QPA_PLATFORM=wayland and Qt's
# accessibility switched on. It is its first start, so the note below Entry
# must show as an alert saying how the calculator counts. atspi_driver.py
# presses 1, 0, 0, +, 7, - by their accessible actions, reads Accum's
# accessible name (", plus 93" at its end); then it keys in a 32-digit number,
# +, and a 33rd digit, which must show the alert that Entry is full; then it
# presses "Exit"; the calculator must then end with exit code 0. The
# Wayland requests the calculator sent (WAYLAND_DEBUG) must give its window
# a least size and no largest one: it can be resized, its controls scale
# with it.
#
# Everything runs in a scratch directory (its own HOME and XDG folders), with
# a time limit on each step. When the compositor or the bus do not come up,
# or the calculator never appears on the bus, the run is tried once more;
# a wrong answer from the calculator fails at once.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has pyatspi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The exit code of a run that failed for want of its environment.
readonly kEnvironment=2

inside() {
  local calculator=$1 scratch=$2 socket weston_pid pid rc driver_rc i
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
  export XDG_CONFIG_HOME=$HOME/.config XDG_STATE_HOME=$HOME/.local/state
  export XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
  mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

  socket=pennaru-wayland-$$
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    --width=1024 --height=768 >"$scratch/weston.log" 2>&1 &
  weston_pid=$!
  for ((i = 0; i < 100; i++)); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    echo "weston did not start; its log:" >&2
    cat "$scratch/weston.log" >&2
    kill "$weston_pid" 2>/dev/null
    return "$kEnvironment"
  fi

  WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    WAYLAND_DEBUG=client "$calculator" </dev/null >"$scratch/stdout.txt" 2>"$scratch/stderr.txt" &
  pid=$!

  local full_then_one
  full_then_one="1$(printf ',0%.0s' {1..31}),Add,1"
  timeout 90 "$python" "$here/atspi_driver.py" "1,0,0,Add,7,Subtract" ", plus 93" \
    "Pennaru counts like an adding machine: 100 + 7 - gives +93. Press F1 for help." \
    "$full_then_one" "Entry is full (32 digits): press CE or Del"
  driver_rc=$?
  rc=124
  for ((i = 0; i < 200; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      rc=$?
      break
    fi
    sleep 0.1
  done
  if [ "$rc" -eq 124 ]; then kill "$pid" 2>/dev/null; fi
  kill "$weston_pid" 2>/dev/null
  wait "$weston_pid" 2>/dev/null

  if [ "$driver_rc" -ne 0 ]; then
    echo "--- the calculator's messages (Wayland requests left out):" >&2
    grep -v '^\[' "$scratch/stderr.txt" >&2
    [ "$driver_rc" -eq "$kEnvironment" ] && return "$kEnvironment"
    fail "the accessibility driver failed (exit code $driver_rc)"
  fi
  if [ "$rc" -ne 0 ]; then
    echo "--- the calculator's messages (Wayland requests left out):" >&2
    grep -v '^\[' "$scratch/stderr.txt" >&2
    fail "exit code $rc after \"Exit\", expected 0"
  fi

  # The size hints: xdg_toplevel's set_min_size and set_max_size, the last
  # ones sent. The window can be resized down to a least size (neither
  # side zero, which would mean "no limit") and up without a limit.
  local min max
  min=$(grep -o 'xdg_toplevel@[0-9]*\.set_min_size([0-9]*, [0-9]*)' "$scratch/stderr.txt" |
    tail -n 1 | sed 's/.*(\(.*\))/\1/')
  max=$(grep -o 'xdg_toplevel@[0-9]*\.set_max_size([0-9]*, [0-9]*)' "$scratch/stderr.txt" |
    tail -n 1 | sed 's/.*(\(.*\))/\1/')
  echo "window size hints: minimum ($min), maximum ($max)"
  [ -n "$min" ] || fail "the window sent no minimum size"
  case "$min" in 0,* | *", 0") fail "a least size of 0 sets no limit: ($min)" ;; esac
  [ -z "$max" ] || [ "$max" = "0, 0" ] || fail "the window has a largest size ($max): it cannot grow"
  return 0
}

case "${1:?mode or path of pennaru}" in
  inside)
    inside "$2" "$3"
    exit $?
    ;;
esac

calculator=$(realpath "$1")
for tool in weston dbus-run-session; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh)"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps.sh)"

for attempt in 1 2; do
  scratch=$(mktemp -d)
  timeout 150 dbus-run-session -- bash "$0" inside "$calculator" "$scratch"
  rc=$?
  rm -rf "$scratch"
  if [ "$rc" -eq 0 ]; then
    echo "PASS"
    exit 0
  fi
  [ "$rc" -ne 124 ] || fail "the run took longer than 150 seconds"
  [ "$rc" -eq "$kEnvironment" ] || exit 1
  echo "--- the compositor, the bus or the calculator did not come up (attempt $attempt)" >&2
done
fail "no run got going"
