#!/usr/bin/env python3
"""The Python package's array calls against humix-convert --batch on the same rows and cores.

For the classic and the reference model, one array call of --rows elements (a dew point from
relative humidity over water at a temperature, both random) is timed against the converter's
batch over a CSV file of the same rows, on the same number of threads, alternately in the same
run; each figure is the median of --rounds runs. Prints rows per second of both and the ratio
array / converter, by wall time and by CPU time (the process's own for the array call, the
child's for the converter: on a machine that other work keeps busy, the CPU time shows the
work of each, the wall time also what the machine gave it), and checks that both give the same
numbers.

The inputs are multiples of 1/64, whose shortest decimal texts are exact, so that the
converter reads from the CSV file the very numbers that the array call takes as doubles.

Usage: PYTHONPATH=BUILD/python /usr/bin/python3 bench/python_arrays.py --build BUILD
           [--rows 1000000] [--rounds 5] [--threads N (default: every core)]
"""

import argparse
import csv
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np


def sample(rows, seed=12):
    rng = np.random.default_rng(seed)
    rh = rng.integers(1 * 64, 100 * 64, rows) / 64  # % over water
    t = rng.integers(-20 * 64, 50 * 64, rows) / 64  # °C
    return rh, t


def write_rows(path, rh, t):
    with open(path, "w", encoding="ascii") as f:
        f.write("value,t-in,t-out\n")
        f.writelines(f"{a!r},{b!r},{b!r}\n" for a, b in zip(rh.tolist(), t.tolist()))


def converter_results(path):
    with open(path, newline="", encoding="utf-8") as f:
        return np.array([float(row["result"]) if row["result"] else np.nan
                         for row in csv.DictReader(f)])


def cpu_seconds(who):
    usage = resource.getrusage(who)
    return usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--threads", type=int, default=os.cpu_count())
    args = parser.parse_args()
    sys.path.insert(0, os.path.join(args.build, "python"))
    import warnings

    import humix
    # A few rows lie outside a formulation's range of validity (below -100 °C dew point).
    warnings.simplefilter("ignore", humix.ConversionWarning)

    converter = os.path.join(args.build, "cli", "humix-convert")
    rh, t = sample(args.rows)  # the output at the input's temperature: t-out = t-in
    models = {
        "classic": (lambda: humix.classic.convert("rh-water", rh, "dew-point", t_in=t,
                                                  t_out=t, formula="wmo",
                                                  threads=args.threads),
                    ["--formula", "wmo"]),
        "reference": (lambda: humix.convert(rh, "rh-water", "dew-point", t_in=t, t_out=t,
                                            threads=args.threads),
                      ["--model", "reference", "--digits", "17"]),
    }
    print(f"{args.rows} rows, {args.threads} threads, median of {args.rounds} rounds "
          f"(load average {os.getloadavg()[0]:.1f})")
    with tempfile.TemporaryDirectory() as folder:
        rows_path = os.path.join(folder, "rows.csv")
        out_path = os.path.join(folder, "out.csv")
        write_rows(rows_path, rh, t)
        for model, (array_call, options) in models.items():
            command = [converter, "--batch", "--input", rows_path, "--output", out_path,
                       "--from", "rh-water", "--to", "dew-point", "--jobs", str(args.threads),
                       *options]
            array_times, converter_times, array_cpu, converter_cpu = [], [], [], []
            for _ in range(args.rounds):
                cpu = cpu_seconds(resource.RUSAGE_SELF)
                start = time.perf_counter()
                values = array_call()
                array_times.append(time.perf_counter() - start)
                array_cpu.append(cpu_seconds(resource.RUSAGE_SELF) - cpu)
                cpu = cpu_seconds(resource.RUSAGE_CHILDREN)
                start = time.perf_counter()
                subprocess.run(command, check=False, stderr=subprocess.DEVNULL)
                converter_times.append(time.perf_counter() - start)
                converter_cpu.append(cpu_seconds(resource.RUSAGE_CHILDREN) - cpu)
            # The classic number is the rounded extended result as a double, the text its
            # decimal digits: the same to the last bit or so; the reference model's 17 digits
            # give the double exactly.
            tolerance = 1e-14 if model == "classic" else 0
            same = np.allclose(values, converter_results(out_path), rtol=tolerance, atol=0,
                               equal_nan=True)
            array_rate = args.rows / statistics.median(array_times)
            converter_rate = args.rows / statistics.median(converter_times)
            cpu_ratio = statistics.median(converter_cpu) / statistics.median(array_cpu)
            print(f"{model:9}  array {array_rate:12,.0f} rows/s  converter "
                  f"{converter_rate:12,.0f} rows/s  ratio {array_rate / converter_rate:5.2f}  "
                  f"by CPU time {cpu_ratio:5.2f}  same results: {'yes' if same else 'NO'}")


if __name__ == "__main__":
    main()
