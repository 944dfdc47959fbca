#!/usr/bin/env bash
# The calculator started on kept files it did not write, on a virtual X
# screen, each case with settings and kept state of its own:
#
#   hostile_files_test.sh PENNARU LAYOUT_TOOL
#
#   - a kept tape line of 1 MiB and one of 10 MiB, 400000 tape lines (14 MB),
#     16.7 million empty lines: the file is moved aside, said once on stderr,
#     and the tape (kept shown) opens with the notice;
#   - a FIFO at state.txt, at pennaru.conf, at both: moved aside unopened,
#     said on stderr; start-up does not wait on them.
#
# Each start is timed from the launch until the calculator window and, where
# the settings keep it shown, the tape window are on the screen; the times
# are printed. A start may take at most 2 s more than a start with no kept
# state in the same run (the screen and the machine's load cost the same to
# both), and Exit must then end the calculator at once: a window frozen by
# its tape would not answer it.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")
layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  on_xvfb 1024x768 "$@"
  exit $?
fi
touch "$PENNARU_STARTED"
# An X server resets when its last client leaves, and refuses connections
# while it does: one client stays connected between the cases.
xdotool search --sync --name '^pennaru: no such window$' >/dev/null 2>&1 &
holder=$!
trap 'kill "$holder" 2>/dev/null' EXIT

# The slack a start on a hostile file may take beyond a clean start, in ms.
slack_ms=2000
now_ms() { echo $(($(date +%s%N) / 1000000)); }

title=$(awk '$1 == "frame" { $1 = ""; $2 = ""; $3 = ""; sub(/^ +/, ""); print; exit }' \
  <<<"$("$layout_tool")")

# wait_visible TITLE PID DEADLINE_MS: polls for a visible window of this
# title; fails when the calculator ends or the deadline passes.
wait_visible() {
  local name=$1 pid=$2 deadline=$3
  while (($(now_ms) < deadline)); do
    xdotool search --onlyvisible --name "^${name}\$" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}

# setup_CASE DIR: writes the case's files into DIR/config and DIR/state.
tape_shown() { printf '[tape]\nshown=true\n' >"$1/config/pennaru/pennaru.conf"; }
setup_clean() { tape_shown "$1"; }
setup_line_1mib() {
  tape_shown "$1"
  { printf 'pennaru-state 1\nmemory +5\ntape 1\n'; head -c 1048576 /dev/zero | tr '\0' x
    printf '\nend\n'; } >"$1/state/pennaru/state.txt"
}
setup_line_10mib() {
  tape_shown "$1"
  { printf 'pennaru-state 1\nmemory +5\ntape 1\n'; head -c 10485760 /dev/zero | tr '\0' x
    printf '\nend\n'; } >"$1/state/pennaru/state.txt"
}
setup_tape_400000() {
  tape_shown "$1"
  { printf 'pennaru-state 1\nmemory +5\ntape 400000\n'
    yes '                               +1 +' | head -n 400000; printf 'end\n'; } \
    >"$1/state/pennaru/state.txt"
}
setup_empty_lines() {
  tape_shown "$1"
  head -c 16700000 /dev/zero | tr '\0' '\n' >"$1/state/pennaru/state.txt"
}
setup_fifo_state() { tape_shown "$1"; mkfifo "$1/state/pennaru/state.txt"; }
setup_fifo_conf() { mkfifo "$1/config/pennaru/pennaru.conf"; }
setup_fifo_both() {
  mkfifo "$1/config/pennaru/pennaru.conf"
  mkfifo "$1/state/pennaru/state.txt"
}

clean_ms=""
report=""
for case in clean line_1mib line_10mib tape_400000 empty_lines fifo_state fifo_conf fifo_both; do
  dir=$PENNARU_PRIVATE_DIRS/$case
  mkdir -p "$dir/config/pennaru" "$dir/state/pennaru"
  "setup_$case" "$dir"
  state=$dir/state/pennaru/state.txt conf=$dir/config/pennaru/pennaru.conf
  state_size=$(stat -c %s "$state" 2>/dev/null || echo none)
  shows_tape=false
  [ -f "$conf" ] && grep -q '^shown=true' "$conf" && shows_tape=true

  start=$(now_ms)
  XDG_CONFIG_HOME=$dir/config XDG_STATE_HOME=$dir/state env -u QT_QPA_PLATFORM \
    "$calculator" </dev/null 2>"$dir/stderr.txt" &
  pid=$!
  # A frozen start is caught here long before ctest's timeout.
  wait_visible "$title" "$pid" $((start + 20000)) || {
    kill -9 "$pid" 2>/dev/null
    fail "$case: the calculator window did not appear within 20 s: $(cat "$dir/stderr.txt")"
  }
  window_ms=$(($(now_ms) - start))
  tape_ms=-
  if $shows_tape; then
    wait_visible 'Pennaru - Tape' "$pid" $((start + 20000)) || {
      kill -9 "$pid" 2>/dev/null
      fail "$case: the tape window did not appear within 20 s"
    }
    tape_ms=$(($(now_ms) - start))
  fi
  started_ms=$(($(now_ms) - start))

  pennaru_wait_window "$layout_tool" 5 || fail "$case: the calculator window is gone"
  exit_start=$(now_ms)
  pennaru_exit "$pid" 10 || fail "$case: Exit did not end the calculator within 10 s"
  exit_ms=$(($(now_ms) - exit_start))
  line="$case: window ${window_ms} ms, tape ${tape_ms} ms, Exit answered in ${exit_ms} ms"
  echo "$line"
  report+="$line"$'\n'

  if [ "$case" = clean ]; then
    clean_ms=$started_ms
  elif ((started_ms > clean_ms + slack_ms)); then
    fail "$case: started in $started_ms ms, more than ${slack_ms} ms over a clean start ($clean_ms ms)"
  fi

  # Each kept file that is not one is moved aside whole, and said.
  case $case in
    clean)
      ! grep -q '^pennaru:' "$dir/stderr.txt" || fail "$case: $(cat "$dir/stderr.txt")"
      ;;
    line_* | tape_* | empty_lines)
      [ "$(stat -c %s "$state.damaged")" = "$state_size" ] ||
        fail "$case: the kept file was not moved aside whole"
      grep -q '^pennaru: .*could not be read' "$dir/stderr.txt" ||
        fail "$case: not said on stderr: $(cat "$dir/stderr.txt")"
      ;;
  esac
  case $case in
    fifo_state | fifo_both)
      [ -p "$state.damaged" ] || fail "$case: the FIFO at state.txt was not moved aside"
      [ -f "$state" ] || fail "$case: nothing kept after the FIFO was moved aside"
      ;;
  esac
  case $case in
    fifo_conf | fifo_both)
      [ -p "$conf.damaged" ] || fail "$case: the FIFO at pennaru.conf was not moved aside"
      grep -q '^pennaru: the settings file .* is not a regular file' "$dir/stderr.txt" ||
        fail "$case: not said on stderr: $(cat "$dir/stderr.txt")"
      [ -f "$conf" ] || fail "$case: the settings were not saved after the FIFO was moved aside"
      ;;
  esac
  rm -rf "$dir"
done
printf '%s' "$report"
echo "PASS"
