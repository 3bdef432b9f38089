#!/usr/bin/env python3
"""The Dask example against humix-convert --batch on the same folder of logger files.

Writes --files logger exports of --rows rows each (";" between cells, decimal commas), converts
them with humix-convert --batch one file after another (each on every core) and with
examples/dask_convert.py on a LocalCluster of --workers processes, alternately, --rounds
times, and prints the median wall time of each, their ratio, and the Dask run's fixed cost
(its time on one file of one row: starting the cluster and the workers). The output files of
the two must be identical.

Usage: /usr/bin/python3 bench/dask_batch.py --build BUILD [--files 8] [--rows 125000]
           [--workers 5] [--threads-per-worker 3] [--rounds 3]
"""

import argparse
import filecmp
import os
import statistics
import subprocess
import tempfile
import time

import numpy as np

OPTIONS = ["--delimiter", ";", "--decimal", ",", "--from", "rh-water", "--to",
           "dew-point,mass-ratio", "--column", "value=RH, %", "--column", "t-in=T, °C",
           "--formula", "wmo"]


def write_logs(folder, files, rows):
    rng = np.random.default_rng(3)
    os.makedirs(folder)
    for k in range(files):
        rh = rng.integers(5 * 10, 100 * 10, rows) / 10
        t = rng.integers(-200, 400, rows) / 10
        lines = [f"{i};{a:.1f};{b:.1f}".replace(".", ",") for i, (a, b) in
                 enumerate(zip(rh.tolist(), t.tolist()))]
        with open(os.path.join(folder, f"log{k:03}.csv"), "w", encoding="utf-8") as f:
            f.write("time;RH, %;T, °C\n" + "\n".join(lines) + "\n")


def timed(command, environment):
    start = time.perf_counter()
    subprocess.run(command, check=True, stderr=subprocess.DEVNULL, env=environment)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--files", type=int, default=8)
    parser.add_argument("--rows", type=int, default=125_000)
    parser.add_argument("--workers", type=int, default=5)
    parser.add_argument("--threads-per-worker", type=int, default=3)
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    converter = os.path.join(args.build, "cli", "humix-convert")
    example = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples",
                           "dask_convert.py")
    environment = dict(os.environ, PYTHONPATH=os.path.join(args.build, "python"))
    dask_options = ["--workers", str(args.workers), "--threads-per-worker",
                    str(args.threads_per_worker)]
    with tempfile.TemporaryDirectory() as folder:
        logs = os.path.join(folder, "logs")
        write_logs(logs, args.files, args.rows)
        tiny = os.path.join(folder, "tiny")
        write_logs(tiny, 1, 1)
        by_converter = os.path.join(folder, "converter")
        os.makedirs(by_converter)
        by_dask = os.path.join(folder, "dask")
        names = sorted(os.listdir(logs))

        def run_converter():
            start = time.perf_counter()
            for name in names:
                subprocess.run([converter, "--batch", "--input", os.path.join(logs, name),
                                "--output", os.path.join(by_converter, name), *OPTIONS],
                               check=True, stderr=subprocess.DEVNULL)
            return time.perf_counter() - start

        def run_dask(source, target):
            return timed(["/usr/bin/python3", example, source, target, *dask_options, *OPTIONS],
                         environment)

        converter_times, dask_times, fixed_times = [], [], []
        for _ in range(args.rounds):
            converter_times.append(run_converter())
            dask_times.append(run_dask(logs, by_dask))
            fixed_times.append(run_dask(tiny, os.path.join(folder, "tiny-out")))
        same = all(filecmp.cmp(os.path.join(by_converter, n), os.path.join(by_dask, n),
                               shallow=False) for n in names)
        converter_time = statistics.median(converter_times)
        dask_time = statistics.median(dask_times)
        fixed_time = statistics.median(fixed_times)
        rows = args.files * args.rows
        print(f"{args.files} files of {args.rows} rows, {args.workers} workers x "
              f"{args.threads_per_worker} threads, {os.cpu_count()} cores, median of "
              f"{args.rounds} (load average {os.getloadavg()[0]:.1f})")
        print(f"converter, file by file: {converter_time:6.2f} s  ({rows / converter_time:,.0f} "
              "rows/s)")
        print(f"dask_convert.py:         {dask_time:6.2f} s  ({rows / dask_time:,.0f} rows/s); "
              f"ratio dask/converter {dask_time / converter_time:.2f}")
        print(f"dask_convert.py on one row (cluster start-up): {fixed_time:.2f} s; without it "
              f"{dask_time - fixed_time:.2f} s, ratio "
              f"{(dask_time - fixed_time) / converter_time:.2f}")
        print(f"identical output files: {'yes' if same else 'NO'}")


if __name__ == "__main__":
    main()
