# shellcheck shell=bash
# What the calculator's process tests share, sourced by each of them
# (one script a test, named after it: keep_test.sh is pennaru_process_keep):
#
#   fail MESSAGE          says "FAIL: MESSAGE" on stderr and ends the script;
#   on_exit COMMAND       runs COMMAND when the script ends, after those
#                         given before;
#   on_xvfb SCREEN ARG... runs the sourcing script again with ARG... on a
#                         virtual X screen of SCREEN (WIDTHxHEIGHT); the run
#                         there has PENNARU_STARTED set and touches it first;
#   expect_start_failure LINE ENV...
#                         a start without a reachable display;
#   unused_display        a display number with no server behind it;
#   overlaps L T R B L T R B
#                         whether two rectangles overlap;
#   displays_rectangle X Y W H
#                         the rectangle around the three displays of a
#                         calculator window at X, Y of W x H pixels;
#
# and the window driver (xvfb_driver.sh). The sourcing script sets
# `calculator` to the program it tests. Settings and kept state go to a
# directory of the test's own, never to the real home; the runs on the
# virtual screen inherit it.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

pennaru_exit_commands=()
on_exit() {
  pennaru_exit_commands+=("$1")
  trap 'for command in "${pennaru_exit_commands[@]}"; do eval "$command"; done' EXIT
}

# shellcheck source=SCRIPTDIR/xvfb_driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_driver.sh"

if [ -z "${PENNARU_PRIVATE_DIRS:-}" ]; then
  pennaru_private_dirs
  on_exit 'rm -rf "$PENNARU_PRIVATE_DIRS"'
fi

on_xvfb() {
  local screen=$1 tool
  shift
  for tool in xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh)"
  done
  pennaru_on_xvfb "$screen" bash "$0" "$@"
}

# expect_start_failure LINE ENV...
# Runs $calculator without a reachable display in a scratch directory, with
# the environment settings ENV, and checks that it ends with exit code 1 and
# LINE as the one line on stderr.
expect_start_failure() {
  local want=$1 scratch rc lines
  shift
  scratch=$(mktemp -d)
  mkdir -m 700 "$scratch/runtime"
  (
    cd "$scratch" || exit 99
    ulimit -c unlimited 2>/dev/null || true
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
      XDG_RUNTIME_DIR="$scratch/runtime" "$@" \
      timeout 30 "$calculator" >stdout.txt 2>stderr.txt </dev/null
  )
  rc=$?
  echo "--- $* -> exit code $rc; stderr:"
  cat "$scratch/stderr.txt"
  [ "$rc" -eq 1 ] || fail "exit code $rc, expected 1 ($*)"
  lines=$(wc -l <"$scratch/stderr.txt")
  [ "$lines" -eq 1 ] || fail "$lines lines on stderr, expected 1 ($*)"
  [ "$(cat "$scratch/stderr.txt")" = "$want" ] || fail "expected on stderr: $want ($*)"
  [ ! -s "$scratch/stdout.txt" ] || fail "output on stdout ($*)"
  if compgen -G "$scratch/core*" >/dev/null; then fail "a core file was left ($*)"; fi
  rm -rf "$scratch"
}

unused_display() {
  local n
  for ((n = 4711; n < 4811; n++)); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo ":$n"
      return 0
    fi
  done
  return 1
}

overlaps() {
  (($1 < $7 && $5 < $3 && $2 < $8 && $6 < $4))
}

# The rectangle around the three displays, from the template scaled to the
# window: left, top, right and bottom edges (exclusive) in pixels. Needs
# PENNARU_LAYOUT (pennaru_wait_window sets it).
displays_rectangle() {
  awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" '
    $1 == "frame" { fw = $2; fh = $3 }
    $1 ~ /^DID_(MEMORY|ACCUM|ENTRY)_FIELD$/ {
      if (n++ == 0 || $3 < l) l = $3
      if ($3 + $5 > r) r = $3 + $5
      if (fh - $4 - $6 < t || n == 1) t = fh - $4 - $6
      if (fh - $4 > b) b = fh - $4
    }
    END { printf "%d %d %d %d\n", x + l * w / fw, y + t * h / fh, x + r * w / fw + 0.999, y + b * h / fh + 0.999 }
  ' <<<"$PENNARU_LAYOUT"
}
