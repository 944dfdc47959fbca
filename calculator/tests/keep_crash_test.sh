#!/usr/bin/env bash
# Kills a calculator with SIGKILL while it saves its kept Memory and tape, many
# times over, and checks after each kill that the kept file loads whole: the
# old file or the new one, never half of one.
#
#   keep_crash_test.sh DRIVER [ROUNDS]    (DRIVER: keep_crash_driver)
set -uo pipefail

driver=$(realpath "${1:?path of keep_crash_driver}")
rounds=${2:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing of the real home is read or written.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state QT_QPA_PLATFORM=offscreen

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

loaded=0
for ((round = 1; round <= rounds; round++)); do
  "$driver" run "$work/kept" >"$work/out.txt" 2>"$work/err.txt" &
  pid=$!
  # Let it start and run for 50 to 450 ms: a few hundred pastes and
  # operations, each followed by a save.
  for ((i = 0; i < 100; i++)); do
    grep -q running "$work/out.txt" 2>/dev/null && break
    sleep 0.05
  done
  sleep "0.$((RANDOM % 400 + 50))"
  kill -KILL "$pid" 2>/dev/null || fail "round $round: the driver ended on its own: $(cat "$work/err.txt")"
  wait "$pid" 2>/dev/null
  "$driver" check "$work/kept" >"$work/check.txt"
  rc=$?
  case "$rc" in
    0) loaded=$((loaded + 1)) ;;
    2) [ "$round" -eq 1 ] || fail "round $round: the kept file is gone" ;;
    *) fail "round $round: the kept file is damaged ($(head -c 200 "$work/kept/state.txt.damaged" | od -c | head -5))" ;;
  esac
  echo "round $round: $(cat "$work/check.txt")"
done
[ ! -e "$work/kept/state.txt.damaged" ] || fail "a damaged file was moved aside"
[ "$loaded" -ge $((rounds - 1)) ] || fail "only $loaded of $rounds rounds left a kept file"
leftovers=$(find "$work/kept" -type f ! -name state.txt ! -name pennaru.conf | wc -l)
echo "files left besides state.txt and pennaru.conf: $leftovers"
echo "PASS"
