#!/usr/bin/env python3
"""Runs one benchmark program and prints the ratios of the medians of pairs of its benchmarks.

The machines we measure on are shared and noisy, so a time alone proves little; a ratio against
a reference measured in the same run does.

  bench/ratios.py build/release/bench/bench_tween \\
      BM_FloatTweens/10000=BM_FloatReference/10000 BM_FloatTweens/100000=BM_FloatReference/100000

Each pair is MEASURED=REFERENCE (benchmark names as the program prints them, without the
aggregate suffix). --repetitions sets how many runs the medians are taken over (5 by default).
--time cpu compares CPU time instead of wall time: on a machine busy with other work, a process
that waits for a core loses wall time that says nothing about its code.
"""

import argparse
import json
import re
import subprocess
import sys


def medians(program, names, repetitions, clock):
    pattern = "^(" + "|".join(re.escape(n) for n in sorted(names)) + ")$"
    out = subprocess.run(
        [program, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={repetitions}",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    found = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            found[b["run_name"]] = b[clock], b["time_unit"]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("pairs", nargs="+", metavar="MEASURED=REFERENCE")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--time", choices=["wall", "cpu"], default="wall")
    args = parser.parse_args()
    pairs = [p.split("=", 1) for p in args.pairs]
    if any(len(p) != 2 for p in pairs):
        parser.error("each pair is MEASURED=REFERENCE")
    clock = "cpu_time" if args.time == "cpu" else "real_time"
    found = medians(args.program, {n for p in pairs for n in p}, args.repetitions, clock)
    status = 0
    for measured, reference in pairs:
        if measured not in found or reference not in found:
            print(f"{measured} / {reference}: not run", file=sys.stderr)
            status = 1
            continue
        (m, unit), (r, _) = found[measured], found[reference]
        print(f"{measured} / {reference} = {m / r:.2f}  (medians {m:.4g} / {r:.4g} {unit})")
    return status


if __name__ == "__main__":
    sys.exit(main())
