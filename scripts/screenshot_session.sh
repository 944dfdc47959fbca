# shellcheck shell=bash
# What the screenshot scripts share: the calculator and the layout tool of the
# dev build, the script run again on a virtual X screen (Xvfb), optionally
# openbox as the window manager there, and the calculator started with its
# defaults and ended with "Exit".
#
#   source "$(dirname "$0")/screenshot_session.sh" NAME
#
# NAME starts every message. Sets root (the source tree), calculator and
# layout_tool (from PENNARU_BUILD_DIR, default build/dev) and sources the
# window driver (calculator/tests/xvfb_driver.sh).
#
# Outside the virtual screen a script calls screenshot_check_build, then
# screenshot_on_xvfb once for each screen. On it, the script is run as
# "SCRIPT --on-display ARGS...": it calls screenshot_on_display, starts the
# calculator with screenshot_start_calculator and ends it with
# screenshot_end_calculator.

screenshot_name=${1:?name of the screenshot script}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PENNARU_BUILD_DIR:-$root/build/dev}
calculator=$build/calculator/pennaru
layout_tool=$build/calculator/tests/pennaru_dialog_layout
# shellcheck source=SCRIPTDIR/../calculator/tests/xvfb_driver.sh
source "$root/calculator/tests/xvfb_driver.sh"

screenshot_fail() {
  echo "${screenshot_name}: $*" >&2
  exit 1
}

# screenshot_check_build [openbox]
# Fails unless the dev build is there (and openbox, when named).
# shellcheck disable=SC2120 # the argument is optional
screenshot_check_build() {
  local f
  for f in "$calculator" "$layout_tool"; do
    [ -x "$f" ] || screenshot_fail "$f is missing; run 'make build' first"
  done
  if [ "${1:-}" = openbox ]; then
    command -v openbox >/dev/null || screenshot_fail "openbox is missing (scripts/install-deps.sh)"
  fi
}

# screenshot_on_xvfb SCREEN ARGS...
# Runs this script as "SCRIPT --on-display ARGS..." on a new virtual screen of
# SCREEN (WIDTHxHEIGHT, 24 bits); fails when that run fails.
screenshot_on_xvfb() {
  local screen=$1
  shift
  pennaru_on_xvfb "$screen" bash "$0" --on-display "$@" || exit 1
}

# screenshot_on_display [openbox]
# First thing on the virtual screen: the calculator and whatever else runs
# there are ended, and the private directories removed, when the script
# ends. openbox is started when named, and given a second to take the screen
# before any window is mapped.
# shellcheck disable=SC2120 # the argument is optional
screenshot_on_display() {
  touch "${PENNARU_STARTED:?marker file}"
  unset PENNARU_PRIVATE_DIRS # only directories made here are removed
  screenshot_pids=()
  trap screenshot_cleanup EXIT
  if [ "${1:-}" = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    screenshot_pids+=($!)
    sleep 1
  fi
}

screenshot_cleanup() {
  [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true
  [ ${#screenshot_pids[@]} -eq 0 ] || kill "${screenshot_pids[@]}" 2>/dev/null || true
  [ -z "${PENNARU_PRIVATE_DIRS:-}" ] || rm -rf "$PENNARU_PRIVATE_DIRS"
}

# screenshot_start_calculator [NAME=VALUE...]
# Starts the calculator, with these settings in its environment, and waits
# for its window (pid, PENNARU_WINDOW, ...). Each start has new private XDG
# directories: the calculator starts with its defaults, whatever the home
# keeps, keeps nothing there, and no picture shows the Memory or the tape
# that an earlier start of the same script kept. An empty settings file
# makes it no first start, so no picture shows the first start's note.
# shellcheck disable=SC2120 # the settings are optional
screenshot_start_calculator() {
  [ -z "${PENNARU_PRIVATE_DIRS:-}" ] || rm -rf "$PENNARU_PRIVATE_DIRS"
  unset PENNARU_PRIVATE_DIRS
  pennaru_private_dirs
  mkdir -p "$XDG_CONFIG_HOME/pennaru"
  : >"$XDG_CONFIG_HOME/pennaru/pennaru.conf"
  env "$@" "$calculator" &
  pid=$!
  pennaru_wait_window "$layout_tool" || screenshot_fail "the calculator window did not appear"
}

# screenshot_end_calculator
# Ends the calculator with "Exit" and checks its exit code.
screenshot_end_calculator() {
  pennaru_exit "$pid" || screenshot_fail "Exit did not end the calculator cleanly"
  pid=""
}
