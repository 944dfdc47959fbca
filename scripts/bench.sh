#!/usr/bin/env bash
# Builds the benchmark in Release (the `release` preset), runs it with
# repetitions, and writes bench/RESULTS.md, bench/results.png and
# bench/length.png (the cost against the divisor's and multiplier's length)
# from the medians.
#
#   scripts/bench.sh               run; compare with bench/baseline.json if present
#   scripts/bench.sh --baseline    run and keep this run as bench/baseline.json,
#                                  the "before" of later reports
#
# Extra arguments after `--` go to the benchmark binary (for example
# -- --benchmark_filter=add).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

save_baseline=0
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --baseline) save_baseline=1 ;;
    --) shift; extra=("$@"); break ;;
    *) echo "usage: $0 [--baseline] [-- benchmark arguments]" >&2; exit 2 ;;
  esac
  shift
done

jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2

cmake --preset release
cmake --build --preset release -j "$jobs"

binary=build/release/bench/bcd_bench
json=build/release/bench/results.json
# 151 benchmarks x 7 repetitions of at least 0.1 s each, interleaved at random
# so that a busy moment of a shared machine spreads over all of them; the
# report takes the medians. About two and a half minutes of CPU time.
args=(
  --benchmark_min_time=0.1
  --benchmark_repetitions=7
  --benchmark_enable_random_interleaving=true
  --benchmark_report_aggregates_only=true
  --benchmark_out="$json"
  --benchmark_out_format=json
  "${extra[@]}"
)
# Every run on one CPU, the last this process may use, so that the
# scheduler does not move it between cores mid-run.
pin=()
if command -v taskset >/dev/null; then
  cpu=$(taskset -cp $$ | sed 's/.*[:,-] *//')
  pin=(taskset -c "$cpu")
fi
"${pin[@]}" "$binary" "${args[@]}"

# Then BCD, GMP and COBOL again on each path by which BCD reads its table
# (PENNARU_ADDER_PATH), each path in a process of its own so that BCD and its
# peers share that run's conditions; the report gives a column per path, and
# draws the timings by length (bench/length_sweep.h) of every path. A path
# whose instructions this processor lacks is not run (the library would take
# a narrower one in its place) and the report says so.
flags=" $(sed -n '/^flags/{s/^flags[[:space:]]*:[[:space:]]*//p;q}' /proc/cpuinfo) "
lacks() {
  local flag
  for flag in "$@"; do
    case "$flags" in *" $flag "*) ;; *) echo "$flag"; return ;; esac
  done
}
path_args=()
for path in scalar ssse3 avx2 avx512vbmi; do
  case "$path" in
    ssse3) missing=$(lacks ssse3) ;;
    avx2) missing=$(lacks avx2) ;;
    avx512vbmi) missing=$(lacks avx512f avx512bw avx512vl avx512vbmi) ;;
    *) missing= ;;
  esac
  if [ -n "$missing" ]; then
    echo "The $path path is not run: this processor lacks $missing"
    path_args+=(--skipped-path "$path=this processor lacks $missing")
    continue
  fi
  path_json=build/release/bench/results-$path.json
  PENNARU_ADDER_PATH=$path "${pin[@]}" "$binary" \
    --benchmark_filter='/(BCD|BCDLoop|GMP|COBOL)(/[0-9]+)?$' \
    --benchmark_min_time=0.1 \
    --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$path_json" \
    --benchmark_out_format=json >/dev/null
  path_args+=(--path "$path=$path_json")
done

baseline=()
if [ "$save_baseline" -eq 1 ]; then
  baseline=(--keep-as-baseline bench/baseline.json)
elif [ -f bench/baseline.json ]; then
  baseline=(--baseline bench/baseline.json)
fi

compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build/release/CMakeCache.txt)
flags="$(sed -n 's/^CMAKE_CXX_FLAGS:[A-Z]*=//p' build/release/CMakeCache.txt) \
$(sed -n 's/^CMAKE_CXX_FLAGS_RELEASE:[A-Z]*=//p' build/release/CMakeCache.txt)"
version_of() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo unknown
}

python3 bench/report.py \
  --json "$json" "${baseline[@]}" "${path_args[@]}" \
  --results bench/RESULTS.md \
  --chart bench/results.png \
  --length-chart bench/length.png \
  --command="$binary ${args[*]}" \
  --compiler="$("$compiler" --version | head -n 1)" \
  --flags="$flags" \
  --libraries="Intel decimal (libintelrdfpmath-dev) $(version_of libintelrdfpmath-dev), \
GnuCOBOL (gnucobol3, libcob4) $(version_of libcob4), \
Google Benchmark (libbenchmark-dev) $(version_of libbenchmark-dev)"

echo "Wrote bench/RESULTS.md, bench/results.png and bench/length.png"
