#!/usr/bin/env python3
"""humix.dask.convert_files over 1, 2 and 4 worker processes against humix-convert --batch on the
same rows: the scaling efficiency of the Dask batch and its cost against the converter.

Writes one logger file of --rows rows (";" between cells, decimal commas, relative humidity and
temperature), converts it to the dew point and the mass ratio (classic model, WMO formulas)
with humix-convert --batch at --jobs N and with humix.dask.convert_files on a LocalCluster of N
worker processes of one thread each, for each N, alternately, --rounds times. The cluster is
started before each timed run and its start-up is timed apart. The output files must be
identical (the script checks them).

Prints "figure" lines for scripts/bench (tab-separated: id, value, comparison, target, detail,
meaning): dask/scaling/N, the efficiency T(1) / (N T(N)); dask/cost/N, the Dask run's time over
the converter's at the same N; dask/cpu/N, its CPU time (the workers' and this process's) over
the converter's, which a busy machine changes less than the wall time.

Usage: PYTHONPATH=BUILD/python /usr/bin/python3 bench/dask_scaling.py --build BUILD
           [--rows 10000000] [--workers 1,2,4] [--rounds 1] [--blocksize 4MB]
"""

import argparse
import filecmp
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np

OPTIONS = dict(delimiter=";", decimal=",", from_="rh-water", to="dew-point,mass-ratio",
               columns={"value": "RH, %", "t-in": "T, °C"}, formula="wmo")
CONVERTER_OPTIONS = ["--delimiter", ";", "--decimal", ",", "--from", "rh-water", "--to",
                     "dew-point,mass-ratio", "--column", "value=RH, %", "--column", "t-in=T, °C",
                     "--formula", "wmo"]


def write_log(path, rows):
    rng = np.random.default_rng(5)
    with open(path, "w", encoding="utf-8") as f:
        f.write("time;RH, %;T, °C\n")
        step = 10**6
        for start in range(0, rows, step):
            count = min(step, rows - start)
            rh = rng.integers(5 * 10, 100 * 10, count) / 10
            t = rng.integers(-200, 400, count) / 10
            f.write("".join(f"{start + i};{a:.1f};{b:.1f}\n".replace(".", ",")
                            for i, (a, b) in enumerate(zip(rh.tolist(), t.tolist()))))


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def own_cpu():
    usage = resource.getrusage(resource.RUSAGE_SELF)
    return usage.ru_utime + usage.ru_stime


def cluster_cpu(client):
    """The CPU seconds of every worker process and of this process so far."""
    return sum(client.run(own_cpu).values()) + own_cpu()


def main():
    from dask.distributed import Client, LocalCluster
    from dask.utils import parse_bytes

    from humix import dask as batches

    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--rows", type=int, default=10**7)
    parser.add_argument("--workers", default="1,2,4")
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("--blocksize", default="4MB")
    args = parser.parse_args()
    converter = os.path.join(args.build, "cli", "humix-convert")
    counts = [int(n) for n in args.workers.split(",")]
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "log.csv")
        write_log(log, args.rows)
        times = {("converter", n): [] for n in counts} | {("dask", n): [] for n in counts}
        cpu = {key: [] for key in times}
        start_ups = []
        same = True
        for round_ in range(args.rounds):
            for n in counts:
                expected = os.path.join(folder, f"converter-{n}.csv")
                start, start_cpu = time.perf_counter(), children_cpu()
                subprocess.run([converter, "--batch", "--input", log, "--output", expected,
                                "--jobs", str(n), *CONVERTER_OPTIONS], check=True,
                               stderr=subprocess.DEVNULL)
                times["converter", n].append(time.perf_counter() - start)
                cpu["converter", n].append(children_cpu() - start_cpu)
                start = time.perf_counter()
                with LocalCluster(n_workers=n, threads_per_worker=1, processes=True,
                                  dashboard_address=":0") as cluster, Client(cluster) as client:
                    client.run(lambda: __import__("humix.dask"))  # the workers' imports
                    start_ups.append(time.perf_counter() - start)
                    out = os.path.join(folder, f"dask-{n}")
                    start, start_cpu = time.perf_counter(), cluster_cpu(client)
                    batches.convert_files([log], out, client=client,
                                          blocksize=parse_bytes(args.blocksize), **OPTIONS)
                    times["dask", n].append(time.perf_counter() - start)
                    cpu["dask", n].append(cluster_cpu(client) - start_cpu)
                same &= filecmp.cmp(expected, os.path.join(out, "log.csv"), shallow=False)
                print(f"round {round_ + 1}, {n} workers: converter {times['converter', n][-1]:.2f}"
                      f" s (CPU {cpu['converter', n][-1]:.2f} s), dask "
                      f"{times['dask', n][-1]:.2f} s (CPU {cpu['dask', n][-1]:.2f} s), load "
                      f"{os.getloadavg()[0]:.1f}", file=sys.stderr)
                os.remove(expected)
        median = {key: statistics.median(value) for key, value in times.items()}
        median_cpu = {key: statistics.median(value) for key, value in cpu.items()}
        one = median["dask", counts[0]] * counts[0]
        for n in counts:
            efficiency = one / (n * median["dask", n])
            print(f"figure\tdask/scaling/{n}\t{efficiency:.3f}\t>=\t{0 if n == 1 else 0.8}\t"
                  f"{args.rows / median['dask', n]:,.0f} rows/s ({median['dask', n]:.2f} s)\t"
                  f"humix.dask.convert_files, {args.rows} rows on {n} worker processes: "
                  "scaling efficiency")
            cost = median["dask", n] / median["converter", n]
            print(f"figure\tdask/cost/{n}\t{cost:.3f}\t<=\t0\t{median['dask', n]:.2f} s against "
                  f"{median['converter', n]:.2f} s\tthe same rows, Dask on {n} workers / "
                  f"humix-convert --batch --jobs {n} (yardstick)")
            cpu_cost = median_cpu["dask", n] / median_cpu["converter", n]
            print(f"figure\tdask/cpu/{n}\t{cpu_cost:.3f}\t<=\t0\t{median_cpu['dask', n]:.1f} s "
                  f"CPU against {median_cpu['converter', n]:.1f} s\tthe same rows, CPU time of "
                  f"the Dask run (workers and client) on {n} workers / the converter's at "
                  f"--jobs {n} (yardstick)")
        print(f"figure\tdask/start-up\t{statistics.median(start_ups):.2f}\t<=\t0\t"
              f"LocalCluster of up to {max(counts)} processes, seconds\tthe cluster's start-up "
              "and the workers' imports (yardstick)")
        print(f"figure\tdask/identical\t{1 if same else 0}\t==\t1\toutput files (cmp)\t"
              "the Dask outputs equal the converter's, byte for byte")


if __name__ == "__main__":
    main()
