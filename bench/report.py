#!/usr/bin/env python3
"""Turns the JSON output of bcd_bench into bench/RESULTS.md and its bar chart.

Reads the median of the repetitions of each benchmark "<operation>/<peer>",
per operation (a benchmark that does a whole pool per iteration says how many
operations in its counter operations_per_iteration), writes a table of
nanoseconds per operation, a table of the ratio of BCD's time to each peer's
(both from the same run), and draws the times with gnuplot. With --baseline, the ratios of that earlier run stand next to this
run's as "before" and "after".
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

# Benchmark names, in the order the binary registers them, and how the
# report names them.
OPERATIONS = [
    ("add", "add, 31-32 digits"),
    ("subtract", "subtract, 31-32 digits"),
    ("compare", "compare, 31-32 digits"),
    ("shiftRightRound", "shiftRightRound, 32 digits by 1 to 31 places"),
    ("multiply16x16", "multiply, 16 x 16 digits"),
    ("multiply1x32", "multiply, 1 x 32 digits"),
    ("quotient32by16", "quotient, 32 by 16 digits"),
    ("remainder32by16", "remainder, 32 by 16 digits"),
    ("quotient32by1", "quotient, 32 by 1 digit"),
    ("remainder32by1", "remainder, 32 by 1 digit"),
    ("fromText", "text constructor, 32 digits"),
    ("format", "format, 32 digits"),
]
OURS = "BCD"
# The columns of the table of times after BCD's, in order. BCDLoop and the
# COBOL ones exist only for the operations COBOL has a statement for.
COLUMNS = [
    ("BCDLoop", "BCD, loop over the pool"),
    ("int128", "__int128"),
    ("uint128", "unsigned __int128"),
    ("GMP", "GMP mpz"),
    ("IntelDecimal128", "Intel decimal128"),
    ("COBOL", "GnuCOBOL COMP-3, loop in COBOL"),
    ("COBOLCall", "GnuCOBOL COMP-3, one call per operation"),
]
# Peers timed for every operation: a missing one is reported.
EVERY_OPERATION = [OURS, "int128", "uint128", "GMP", "IntelDecimal128"]
# The ratios: BCD timed the same way as the peer, over the peer.
RATIOS = [
    (OURS, "int128", "BCD / __int128"),
    (OURS, "uint128", "BCD / unsigned __int128"),
    (OURS, "GMP", "BCD / GMP mpz"),
    (OURS, "IntelDecimal128", "BCD / Intel decimal128"),
    ("BCDLoop", "COBOL", "BCD loop / GnuCOBOL loop"),
    (OURS, "COBOLCall", "BCD / GnuCOBOL, one call per operation"),
]
CHART_LABELS = {
    "add": "add",
    "subtract": "subtract",
    "compare": "compare",
    "shiftRightRound": "shiftRightRound",
    "multiply16x16": "mul 16x16",
    "multiply1x32": "mul 1x32",
    "quotient32by16": "quot 32/16",
    "remainder32by16": "rem 32/16",
    "quotient32by1": "quot 32/1",
    "remainder32by1": "rem 32/1",
    "fromText": "from text",
    "format": "format",
}
# The timings by length (bench/length_sweep.h): "<sweep>/BCDLoop/<length>"
# and "<sweep>/COBOL/<length>".
SWEEPS = [
    ("quotient32byLength", "Quotient, 32 digits by a divisor of each length"),
    ("multiplyLengthBy16", "Product, a multiplier of each length times 16 digits"),
]
SWEEP_LENGTHS = 16
TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load(path):
    """Returns (context, {(operation, peer): median CPU ns}, repetitions)."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    times = {}
    spread = {}
    repetitions = 1
    for b in data["benchmarks"]:
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "cv":
            spread[name] = b["cpu_time"]
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        operation, _, peer = name.partition("/")
        times[(operation, peer)] = (b["cpu_time"] * TO_NS[b.get("time_unit", "ns")]
                                    / b.get("operations_per_iteration", 1))
        repetitions = max(repetitions, int(b.get("repetitions", 1)))
    data["context"]["cv_cpu"] = spread
    return data["context"], times, repetitions


def keep_medians(source, target):
    """Copies the run's context and its median entries, the part load() reads."""
    with open(source, encoding="utf-8") as f:
        data = json.load(f)
    data["benchmarks"] = [b for b in data["benchmarks"]
                          if b.get("run_type") != "aggregate" or b.get("aggregate_name") == "median"]
    with open(target, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def number(x):
    """Three significant figures at most, without exponents."""
    if x >= 100:
        return f"{x:,.0f}"
    if x >= 10:
        return f"{x:.1f}"
    return f"{x:.2f}"


def cell(times, operation, peer):
    t = times.get((operation, peer))
    return number(t) if t is not None else "n/a"


def ratio(times, operation, ours, peer):
    ours = times.get((operation, ours))
    theirs = times.get((operation, peer))
    if ours is None or not theirs:
        return None
    return ours / theirs


# The instruction sets a table-reading path needs, as /proc/cpuinfo names
# them; the scalar path needs none.
PATH_FLAGS = {
    "scalar": [],
    "ssse3": ["ssse3"],
    "avx2": ["avx2"],
    "avx512vbmi": ["avx512f", "avx512bw", "avx512vl", "avx512vbmi"],
}
PATH_LABELS = {
    "scalar": "no vector instructions",
    "ssse3": "SSSE3",
    "avx2": "AVX2",
    "avx512vbmi": "AVX-512 F, BW, VL and VBMI",
}


def cpu_info():
    """The first processor's fields of /proc/cpuinfo."""
    fields = {}
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if not line.strip():
                    break
                key, _, value = line.partition(":")
                fields[key.strip()] = value.strip()
    except OSError:
        pass
    return fields


def processor():
    """The processor: its name, family and model, and which of the paths'
    instruction sets it has."""
    fields = cpu_info()
    flags = set(fields.get("flags", "").split())
    has = [PATH_LABELS[p] for p, needed in PATH_FLAGS.items() if needed and flags >= set(needed)]
    return (f"{fields.get('model name', 'unknown CPU')} (vendor {fields.get('vendor_id', '?')}, "
            f"family {fields.get('cpu family', '?')}, model {fields.get('model', '?')}); "
            f"of the paths' instruction sets it has {', '.join(has) if has else 'none'}")


def widest_path():
    """The path the library chooses by itself on this processor."""
    flags = set(cpu_info().get("flags", "").split())
    for path in ("avx512vbmi", "avx2"):
        if flags >= set(PATH_FLAGS[path]):
            return path
    return "scalar"


def machine():
    return (f"{processor()}; {os.cpu_count()} logical CPUs "
            f"({len(os.sched_getaffinity(0))} usable)")


def write_results(args, context, times, repetitions, baseline):
    lines = []
    add = lines.append
    add("# Benchmark results")
    add("")
    add("Written by `make bench` (`scripts/bench.sh`, `bench/report.py`); do not edit by hand.")
    add("Each figure is the median CPU time of "
        f"{repetitions} repetitions, in nanoseconds per operation, all from one run of one binary "
        "in which every peer works on the same operands "
        f"({context.get('operand_pool', 'a fixed pool')}, cycled) and its results were checked "
        "against BCD's before timing.")
    add("")
    add(f"- Run: {context.get('date', 'unknown date')}")
    add(f"- Machine: {machine()}; {context.get('mhz_per_cpu', '?')} MHz as the benchmark library "
        "reads it")
    load_average = context.get("load_avg")
    if load_average:
        add("- Load average when the run began (1, 5, 15 minutes): "
            + ", ".join(f"{x:.2f}" for x in load_average)
            + (f"; more than the {os.cpu_count()} CPUs, so other work shared the machine"
               if load_average[0] > os.cpu_count() else ""))
    spread = context.get("cv_cpu")
    if spread:
        values = sorted(spread.values())
        worst = max(spread, key=spread.get)
        add(f"- Spread of the CPU time over the repetitions (coefficient of variation): median "
            f"{100 * values[len(values) // 2]:.1f} %, largest {100 * spread[worst]:.1f} % "
            f"({worst})")
    add(f"- Compiler: {args.compiler}; flags `{args.flags}`")
    add(f"- Libraries: GMP {context.get('gmp_version', '?')}, {args.libraries}")
    add(f"- Command: `{args.command}`")
    add("")
    add("Peers: `__int128` (signed, the hardware floor), `unsigned __int128` (the same operations on "
        "the magnitudes, signs dropped), GMP's `mpz_t` with operands and results allocated "
        "beforehand, and Intel's decimal128 (binary integer encoding; quotient by division "
        "rounded toward zero and cut to an integer, remainder by `fmod`, `shiftRightRound` by "
        "moving the exponent and rounding half away from zero). Text in: `mpz_set_str`, "
        "`bid128_from_string` and a digit loop for the integers; text out: `mpz_get_str`, "
        "`bid128_to_string` and 16-digit halves for the integers.")
    add("")
    add("GnuCOBOL: `bench/packed_loops.cbl`, compiled by `cobc -c -O2` into the benchmark binary "
        "and called from C++, does each operation with COBOL's own statement (`ADD`, `SUBTRACT`, "
        "`MULTIPLY`, `DIVIDE ... GIVING` for the quotient, `DIVIDE ... GIVING ... REMAINDER` for "
        "the remainder, and an `EVALUATE` of `<` and `>` for compare) on `PIC S9(n) COMP-3` "
        "fields of the operands' lengths: S9(32) for the 31- and 32-digit values, S9(16) and "
        "S9(1) for the 16- and 1-digit ones, the result in S9(32) (a remainder in the picture "
        "of its divisor). COBOL has no statement for `shiftRightRound` or for text in and out, so "
        "those rows are n/a for it.")
    add("")
    add("What is timed: for BCD and the C++ peers, one operation per iteration of the benchmark "
        "loop. For GnuCOBOL, *loop in COBOL* is one call into COBOL per iteration, in which a "
        "`PERFORM VARYING` loop does the whole pool and stores every result; the time of the "
        "call is divided by the 1024 operations. *BCD, loop over the pool* times BCD the same "
        "way, a C++ loop over the same pool storing every result in an array: BCD loop / "
        "GnuCOBOL loop compares the arithmetic alone. *One call per operation* calls COBOL from "
        "C++ for each pair, as a C++ program using COBOL for single operations would, so the "
        "cost of entering and leaving the COBOL program is in every operation; it stands next "
        "to BCD timed one operation at a time.")
    add("")
    add("Every operand has a random sign. The 32-digit addends stay below 5 * 10^31 and the "
        "32-digit factor of the 1 x 32 products below 1.1 * 10^31, so that every result fits in "
        "32 digits and every type computes it exactly.")
    add("")

    add("## Nanoseconds per operation")
    add("")
    add(f"Processor: {processor()}. BCD takes the path the library chooses here, "
        f"{widest_path()} ({PATH_LABELS[widest_path()]}).")
    add("")
    add("| Operation | BCD | " + " | ".join(label for _, label in COLUMNS) + " |")
    add("|---|" + "---:|" * (1 + len(COLUMNS)))
    for operation, label in OPERATIONS:
        add(f"| {label} | {cell(times, operation, OURS)} | "
            + " | ".join(cell(times, operation, peer) for peer, _ in COLUMNS) + " |")
    add("")

    add("## BCD time / peer time")
    add("")
    add(f"Processor: {processor()}; BCD on the {widest_path()} path "
        f"({PATH_LABELS[widest_path()]}).")
    add("")
    if baseline is None:
        add("How many times as long BCD takes as each peer (each ratio from this one run).")
        add("")
        add("| Operation | " + " | ".join(header for _, _, header in RATIOS) + " |")
        add("|---|" + "---:|" * len(RATIOS))
        for operation, label in OPERATIONS:
            cells = []
            for ours, peer, _ in RATIOS:
                r = ratio(times, operation, ours, peer)
                cells.append(number(r) if r is not None else "n/a")
            add(f"| {label} | " + " | ".join(cells) + " |")
    else:
        base_context, base_times = baseline
        add("How many times as long BCD takes as each peer, before tuning (the baseline run of "
            f"{base_context.get('date', '?')}) and after (this run); each ratio comes from one run. "
            "A peer that the baseline run did not time has this run's ratio only.")
        add("")
        # A peer the baseline run did not have shows this run's ratio alone.
        in_baseline = {peer: any((o, peer) in base_times for o, _ in OPERATIONS)
                       for _, peer, _ in RATIOS}
        add("| Operation | "
            + " | ".join(f"{header}, before → after" if in_baseline[peer] else f"{header}, after"
                         for _, peer, header in RATIOS)
            + " |")
        add("|---|" + "---:|" * len(RATIOS))
        for operation, label in OPERATIONS:
            cells = []
            for ours, peer, _ in RATIOS:
                before = ratio(base_times, operation, ours, peer)
                after = ratio(times, operation, ours, peer)
                after_text = number(after) if after is not None else "n/a"
                if in_baseline[peer]:
                    cells.append(f"{number(before) if before is not None else 'n/a'} → "
                                 f"{after_text}")
                else:
                    cells.append(after_text)
            add(f"| {label} | " + " | ".join(cells) + " |")
    add("")
    if args.path:
        add("## By table-reading path")
        add("")
        add("`BCD` reads its adder's table by the widest path the processor has (the tables above); "
            "here each path is forced with `PENNARU_ADDER_PATH` in a run of its own, with GMP and "
            "GnuCOBOL timed in the same run. Each cell: BCD's loop over the pool in nanoseconds per "
            "operation, then BCD loop / GnuCOBOL loop and BCD / GMP mpz from that run.")
        add("")
        add(f"Processor: {processor()}.")
        for item in args.skipped_path:
            name, _, reason = item.partition("=")
            add(f"The {name} path was not run: {reason}.")
        add("")
        runs = path_runs(args)
        add("| Operation | " + " | ".join(f"{name} ({PATH_LABELS.get(name, name)})"
                                         for name, _ in runs) + " |")
        add("|---|" + "---:|" * len(runs))
        for operation, label in OPERATIONS:
            if (operation, "COBOL") not in times:
                continue
            cells = []
            for _, path_times in runs:
                loop = path_times.get((operation, "BCDLoop"))
                cobol = ratio(path_times, operation, "BCDLoop", "COBOL")
                gmp = ratio(path_times, operation, OURS, "GMP")
                cells.append(("n/a" if loop is None else number(loop)) + " ns; "
                             + ("n/a" if cobol is None else number(cobol)) + " / "
                             + ("n/a" if gmp is None else number(gmp)))
            add(f"| {label} | " + " | ".join(cells) + " |")
        add("")
        if any((sweep, "BCDLoop/1") in path_times for sweep, _ in SWEEPS for _, path_times in runs):
            add("## Cost against the divisor's and the multiplier's length")
            add("")
            add("Each path again, in the same runs: a 32-digit dividend over a divisor of 1 to 16 "
                "digits, and a multiplier of 1 to 16 digits times a 16-digit multiplicand, 1024 "
                "random pairs of each length, timed as BCD's loop over the pool and as COBOL's "
                "loop over the same pairs in that run (S9(32) by S9(16) and S9(16) by S9(16) "
                "fields, holding the shorter values). Each cell: BCD's nanoseconds per "
                "operation, then BCD loop / GnuCOBOL loop. The same figures are drawn in "
                "length.png. Processor: " + processor() + ".")
            add("")
            for sweep, title in SWEEPS:
                add(f"**{title}**")
                add("")
                add("| Length | " + " | ".join(name for name, _ in runs) + " |")
                add("|---:|" + "---:|" * len(runs))
                for length in range(1, SWEEP_LENGTHS + 1):
                    cells = []
                    for _, path_times in runs:
                        loop = path_times.get((sweep, f"BCDLoop/{length}"))
                        cobol = path_times.get((sweep, f"COBOL/{length}"))
                        cells.append("n/a" if loop is None else
                                     number(loop) + " ns; "
                                     + ("n/a" if not cobol else number(loop / cobol)))
                    add(f"| {length} | " + " | ".join(cells) + " |")
                add("")
            add("![Nanoseconds per operation against the length, per path](length.png)")
            add("")
    add("![Nanoseconds per operation, logarithmic scale](results.png)")
    add("")
    if context.get("library_build_type") == "debug":
        add("Debian builds its Google Benchmark library without NDEBUG, so the library warns that "
            "timings may be affected; the timed loops themselves are compiled here with `-O3`.")
    add("Debian builds Intel's decimal library with `-O1` (its test suite loops at `-O2`).")
    add("")
    with open(args.results, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def path_runs(args):
    """[(path name, {(operation, peer): ns})] of the runs with a path forced."""
    runs = []
    for item in args.path:
        name, _, path_json = item.partition("=")
        _, path_times, _ = load(path_json)
        runs.append((name, path_times))
    return runs


def draw_length_chart(path, runs):
    """Two panels, quotient and product: ns per operation against the length,
    a line per path and one for COBOL (from the first path's run)."""
    with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as data:
        for sweep, _ in SWEEPS:
            data.write("length " + " ".join(f'"{name}"' for name, _ in runs) + ' "GnuCOBOL"\n')
            for length in range(1, SWEEP_LENGTHS + 1):
                values = [t.get((sweep, f"BCDLoop/{length}")) for _, t in runs]
                values.append(runs[0][1].get((sweep, f"COBOL/{length}")))
                data.write(f"{length} " + " ".join(f"{v:.2f}" if v else "NaN" for v in values)
                           + "\n")
            data.write("\n\n")
        data_path = data.name
    columns = len(runs) + 1
    panels = ""
    for index, (_, title) in enumerate(SWEEPS):
        panels += f"""
set title "{title}"
plot for [c=2:{columns + 1}] "{data_path}" index {index} using 1:c with linespoints title columnheader(c)
"""
    script = f"""
set terminal pngcairo size 1400,600 font "Liberation Sans,11" noenhanced
set output "{path}"
set multiplot layout 1,2
set xlabel "digits of the divisor (left) or the multiplier (right)"
set ylabel "ns per operation, median CPU time"
set xrange [0.5:{SWEEP_LENGTHS + 0.5}]
set xtics 1
set yrange [0:*]
set grid
set key top left
{panels}
unset multiplot
"""
    try:
        subprocess.run(["gnuplot"], input=script, text=True, check=True)
    finally:
        os.unlink(data_path)


def draw_chart(path, times):
    peers = [(OURS, "BCD")] + COLUMNS
    with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as data:
        data.write("operation " + " ".join(f'"{label}"' for _, label in peers) + "\n")
        for operation, _ in OPERATIONS:
            values = [times.get((operation, peer)) for peer, _ in peers]
            data.write(f'"{CHART_LABELS[operation]}" '
                       + " ".join(f"{v:.4f}" if v else "NaN" for v in values) + "\n")
        data_path = data.name
    script = f"""
set terminal pngcairo size 1400,700 font "Liberation Sans,11" noenhanced
set output "{path}"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.9 border -1
set boxwidth 0.9
set logscale y
set yrange [0.1:*]
set ylabel "ns per operation, median CPU time (log scale; lower is faster)"
set grid ytics mytics
set key outside top center horizontal
set xtics rotate by -25 nomirror
plot for [c=2:{len(peers) + 1}] "{data_path}" using c:xtic(1) title columnheader(c)
"""
    try:
        subprocess.run(["gnuplot"], input=script, text=True, check=True)
    finally:
        os.unlink(data_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--json", required=True, help="bcd_bench --benchmark_out file")
    parser.add_argument("--baseline", help="an earlier run's JSON: its ratios show as 'before'")
    parser.add_argument("--keep-as-baseline", metavar="PATH",
                        help="also write this run's medians to PATH, for later --baseline")
    parser.add_argument("--path", action="append", default=[], metavar="NAME=JSON",
                        help="a run with the table-reading path NAME forced; one column each")
    parser.add_argument("--skipped-path", action="append", default=[], metavar="NAME=REASON",
                        help="a path not run on this processor, and why")
    parser.add_argument("--length-chart", help="the PNG file of the cost against the length")
    parser.add_argument("--results", required=True, help="the Markdown file to write")
    parser.add_argument("--chart", required=True, help="the PNG file to draw")
    parser.add_argument("--command", required=True, help="the command that ran the benchmark")
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--flags", required=True)
    parser.add_argument("--libraries", required=True, help="versions of the other libraries")
    args = parser.parse_args()

    context, times, repetitions = load(args.json)
    missing = [f"{o}/{p}" for o, _ in OPERATIONS for p in EVERY_OPERATION if (o, p) not in times]
    missing += [f"any operation/{p}" for p, _ in COLUMNS
                if not any((o, p) in times for o, _ in OPERATIONS)]
    if missing:
        print(f"report.py: no result for {', '.join(missing)}", file=sys.stderr)
    baseline = None
    if args.baseline:
        base_context, base_times, _ = load(args.baseline)
        baseline = (base_context, base_times)
    if args.keep_as_baseline:
        keep_medians(args.json, args.keep_as_baseline)
    write_results(args, context, times, repetitions, baseline)
    draw_chart(args.chart, times)
    runs = path_runs(args)
    if args.length_chart and runs:
        draw_length_chart(args.length_chart, runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
