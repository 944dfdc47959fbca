# shellcheck shell=bash
# Shell functions that drive the calculator window from outside, on an X
# display (normally Xvfb), with xdotool. Sourced by the process tests (through
# process_test_support.sh), the
# desktop window test and the screenshot scripts (scripts/screenshot_session.sh).
#
# The keys are found where the dialog template puts them: the output of the
# pennaru_dialog_layout tool (one control a line, dialog units, origin at the
# lower left) is scaled to the window's size in pixels.

# pennaru_on_xvfb SCREEN COMMAND...
# Runs COMMAND on a virtual X screen of SCREEN (WIDTHxHEIGHT) and returns its
# exit code; COMMAND touches the file named by PENNARU_STARTED first thing.
# xvfb-run -a can lose the race for a display number to another X server
# starting at the same moment; then COMMAND has not run (no file), and it is
# tried again, three times in all.
pennaru_on_xvfb() {
  local screen=$1 started rc attempt
  shift
  command -v xvfb-run >/dev/null || {
    echo "xvfb-run is missing (scripts/install-deps.sh)" >&2
    return 1
  }
  started=$(mktemp)
  for attempt in 1 2 3; do
    rm -f "$started"
    PENNARU_STARTED=$started xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "$@"
    rc=$?
    if [ -e "$started" ]; then
      rm -f "$started"
      return "$rc"
    fi
    echo "Xvfb did not start (attempt $attempt)" >&2
    sleep 1
  done
  echo "Xvfb did not start" >&2
  return 1
}

# pennaru_private_dirs
# Points XDG_CONFIG_HOME and XDG_STATE_HOME into a new temporary directory,
# PENNARU_PRIVATE_DIRS (exported), unless one is set already, so that the
# calculator's settings and its kept Memory and tape never touch the real
# home. The caller removes the directory.
pennaru_private_dirs() {
  [ -z "${PENNARU_PRIVATE_DIRS:-}" ] || return 0
  PENNARU_PRIVATE_DIRS=$(mktemp -d)
  export PENNARU_PRIVATE_DIRS XDG_CONFIG_HOME=$PENNARU_PRIVATE_DIRS/config \
    XDG_STATE_HOME=$PENNARU_PRIVATE_DIRS/state
}

# pennaru_wait_window LAYOUT_TOOL [SECONDS [TITLE]]
# Waits until the calculator window is shown; sets PENNARU_WINDOW (the X
# window id), PENNARU_WIDTH and PENNARU_HEIGHT (its size in pixels) and
# PENNARU_LAYOUT (the template as text). Fails after SECONDS (default 20).
# The window is found by the template's title, or by TITLE (a translated
# one).
pennaru_wait_window() {
  local tool=$1 seconds=${2:-20} title=${3:-}
  PENNARU_LAYOUT=$("$tool") || return 1
  [ -n "$title" ] ||
    title=$(awk '$1 == "frame" { $1 = ""; $2 = ""; $3 = ""; sub(/^ +/, ""); print; exit }' \
      <<<"$PENNARU_LAYOUT")
  PENNARU_WINDOW=$(timeout "$seconds" xdotool search --sync --onlyvisible --name "^${title}\$" |
    head -n 1) || return 1
  [ -n "$PENNARU_WINDOW" ] || return 1
  # shellcheck disable=SC2034  # set by the eval below; only the size is used
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$PENNARU_WINDOW")"
  PENNARU_WIDTH=$WIDTH
  PENNARU_HEIGHT=$HEIGHT
}

# pennaru_click NAME
# Clicks the middle of the control with this name (DID_EXIT, DID_DIGIT_1, ...).
pennaru_click() {
  local name=$1 position
  position=$(awk -v name="$name" -v width="$PENNARU_WIDTH" -v height="$PENNARU_HEIGHT" '
    $1 == "frame" { cx = $2; cy = $3 }
    $1 == name {
      x = ($3 + $5 / 2) * width / cx
      y = (cy - ($4 + $6 / 2)) * height / cy
      printf "%d %d\n", x + 0.5, y + 0.5
      found = 1
    }
    END { exit !found }' <<<"$PENNARU_LAYOUT") || {
    echo "no control named $name" >&2
    return 1
  }
  # shellcheck disable=SC2086  # two numbers, split on purpose
  xdotool mousemove --window "$PENNARU_WINDOW" $position click 1
}

# pennaru_wait_exit PID [SECONDS]
# Waits for the process to end and returns its exit code; kills it and
# returns 124 after SECONDS (default 20).
pennaru_wait_exit() {
  local pid=$1 seconds=${2:-20} i
  for ((i = 0; i < seconds * 10; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      return $?
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 124
}

# pennaru_exit PID [SECONDS]
# Clicks "Exit" and waits (SECONDS, default 20) for the calculator to end.
# Returns 0 when it ended with exit code 0; otherwise says on stderr what went
# wrong and returns 1.
pennaru_exit() {
  local pid=$1 seconds=${2:-20} rc=0
  pennaru_click DID_EXIT || return 1
  pennaru_wait_exit "$pid" "$seconds" || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "exit code $rc after Exit, expected 0" >&2
    return 1
  fi
}
