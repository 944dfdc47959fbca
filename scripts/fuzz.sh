#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset: Clang 14, ASan + UBSan) and runs
# each for a bounded time on its committed seed corpus, once on each path by
# which the library reads the adder's table (PENNARU_ADDER_PATH: scalar,
# ssse3, avx2, avx512vbmi; fuzz_fields, which reads no adder table, and
# fuzz_records, the record tool on such fields, on the scalar path only). A
# path whose instructions the processor lacks is reported as SKIPPED with the
# reason, never run as a narrower path.
#
#   scripts/fuzz.sh              every target for FUZZ_SECONDS (default 60) a path;
#                                new corpus entries go to fuzz/corpus-new/ (not in git)
#   scripts/fuzz.sh --ci         every target for 30 seconds a path; new entries are thrown away
#   scripts/fuzz.sh TARGET...    only these targets
#
# A crash, a wrong result (the targets abort on one), a leak or a time-out
# ends the script with a non-zero status; the failing input is kept in
# fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
keep_new=1
targets=()
for arg in "$@"; do
  case "$arg" in
    --ci) seconds=30; keep_new=0 ;;
    *) targets+=("$arg") ;;
  esac
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
  # A target without a seed corpus would be left out of the run unseen.
  for source in fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    if [ ! -d "fuzz/corpus/${name#fuzz_}" ]; then
      echo "fuzz: $source has no seed corpus fuzz/corpus/${name#fuzz_}/" >&2
      exit 1
    fi
  done
fi

# The instruction-set flags each path needs, as /proc/cpuinfo names them.
declare -A needs=([scalar]="" [ssse3]="ssse3" [avx2]="avx2"
                  [avx512vbmi]="avx512f avx512bw avx512vl avx512vbmi")
flags=" $(grep -m1 '^flags' /proc/cpuinfo 2>/dev/null | cut -d: -f2) "
missing_for() {
  local lacking=""
  for flag in ${needs[$1]}; do
    [[ "$flags" == *" $flag "* ]] || lacking+=" $flag"
  done
  echo "${lacking# }"
}

# Every target asked for (or with a seed corpus) must have been built: one
# that is missing fails here rather than being left out.
for t in "${targets[@]}"; do
  if [ ! -x "build/fuzz/fuzz/fuzz_$t" ]; then
    echo "fuzz: build/fuzz/fuzz/fuzz_$t was not built (is fuzz_$t in fuzz/CMakeLists.txt?)" >&2
    exit 1
  fi
done

mkdir -p fuzz/artifacts
paths=(scalar ssse3 avx2 avx512vbmi)
# Targets that read no adder table, for which another path would only repeat
# the same run.
declare -A one_path=([fields]=1 [records]=1)
for t in "${targets[@]}"; do
  for path in "${paths[@]}"; do
    if [ -n "${one_path[$t]:-}" ] && [ "$path" != scalar ]; then continue; fi
    lacking=$(missing_for "$path")
    if [ -n "$lacking" ]; then
      echo "== fuzz_$t on the $path path SKIPPED: this processor lacks $lacking"
      continue
    fi
    binary=build/fuzz/fuzz/fuzz_$t
    if [ "$keep_new" -eq 1 ]; then
      new=fuzz/corpus-new/$t
    else
      new=$(mktemp -d)
    fi
    mkdir -p "$new"
    echo "== fuzz_$t on the $path path for ${seconds}s"
    log=$(mktemp)
    status=0
    PENNARU_ADDER_PATH=$path "$binary" -max_total_time="$seconds" -timeout=10 -max_len=256 \
      -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=fuzz/artifacts/ \
      "$new" "fuzz/corpus/$t" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
      tail -n 40 "$log"
    else
      grep -E '^(Done|stat::average_exec_per_sec)' "$log" || true
    fi
    rm -f "$log"
    [ "$keep_new" -eq 1 ] || rm -rf "$new"
    if [ "$status" -ne 0 ]; then
      echo "fuzz_$t FAILED on the $path path (status $status); see fuzz/artifacts/"
      exit "$status"
    fi
  done
done
echo "All fuzz targets ran clean."
