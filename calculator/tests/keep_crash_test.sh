#!/usr/bin/env bash
# Kills a calculator with SIGKILL while it saves its kept Memory and tape, many
# times over, and checks after each kill that the kept file loads whole: the
# old file or the new one, never half of one.
#
# Then kills a calculator that keeps as the real one does at a random time
# from 0 to 1000 ms after M+, and checks what the kept file holds: whole
# every time, and the new Memory in it unless the kill came within
# LOST_LIMIT_MS of the key. It reports the longest time after M+ at which a
# kill still lost the new Memory.
#
#   keep_crash_test.sh DRIVER [ROUNDS] [MEMORY_ROUNDS] [LOST_LIMIT_MS] [SEED]
#   (DRIVER: keep_crash_driver)
#
# SEED (by default one from the clock, or PENNARU_SEED) chooses the times of
# the kills, the numbers pasted and the keys pressed; it is printed first,
# with the command that runs the same rounds again. The kills still land
# wherever the machine's timing puts them within those times.
set -uo pipefail

driver=$(realpath "${1:?path of keep_crash_driver}")
rounds=${2:-40}
memory_rounds=${3:-30}
lost_limit_ms=${4:-200}
seed=${5:-${PENNARU_SEED:-$(date +%s)}}
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "FAIL: the seed must be a number, not $seed" >&2; exit 1; }
echo "seed $seed (again: bash $0 $1 $rounds $memory_rounds $lost_limit_ms $seed)"
RANDOM=$seed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing of the real home is read or written.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state QT_QPA_PLATFORM=offscreen

fail() {
  echo "FAIL: $* (seed $seed)" >&2
  exit 1
}

loaded=0
for ((round = 1; round <= rounds; round++)); do
  "$driver" run "$work/kept" "$RANDOM" >"$work/out.txt" 2>"$work/err.txt" &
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

longest_lost=-1
lost=0
for ((round = 1; round <= memory_rounds; round++)); do
  # The first rounds at 0 and 10 ms, the rest anywhere in the second.
  case "$round" in
    1) delay=0 ;;
    2) delay=10 ;;
    *) delay=$((RANDOM % 1001)) ;;
  esac
  kept="$work/memory-$round"
  "$driver" memory "$kept" "$delay" "$RANDOM" >"$work/out.txt" 2>"$work/err.txt" &
  wait $! 2>/dev/null
  rc=$?
  [ "$rc" -eq 137 ] || fail "memory round $round: the driver ended with $rc, not by SIGKILL: $(cat "$work/err.txt")"
  expected=$(sed -n 's/^memory //p' "$work/out.txt")
  [ -n "$expected" ] && [ "$expected" != "+0" ] || fail "memory round $round: no M+ was made"
  "$driver" check "$kept" >"$work/check.txt"
  rc=$?
  case "$rc" in
    0 | 2) ;;
    *) fail "memory round $round: the kept file is damaged" ;;
  esac
  if [ "$rc" -eq 0 ] && grep -q "^memory $expected," "$work/check.txt"; then
    echo "memory round $round: killed ${delay} ms after M+: kept $expected"
  else
    lost=$((lost + 1))
    [ "$delay" -gt "$longest_lost" ] && longest_lost=$delay
    echo "memory round $round: killed ${delay} ms after M+: $expected lost ($(cat "$work/check.txt"))"
  fi
done
if [ "$longest_lost" -ge 0 ]; then
  echo "M+ lost in $lost of $memory_rounds kills; the longest time after M+ that lost it: ${longest_lost} ms"
else
  echo "M+ lost in none of $memory_rounds kills from 0 to 1000 ms after the key"
fi
[ "$longest_lost" -lt "$lost_limit_ms" ] || fail "a kill ${longest_lost} ms after M+ lost it (limit ${lost_limit_ms} ms)"
echo "PASS"
