#!/usr/bin/python3
"""Compares the Windows converter (under Wine) with the Linux one on the same random states.

Usage: fidelity.py --linux PATH [--cases N] [--seed S] [--jobs J] -- WINDOWS_COMMAND...

WINDOWS_COMMAND runs humix-convert.exe (the emulator's words, then the program). Both programs
convert the same two batch files, and their outputs and standard errors are compared:

classic: N random states of the classic model (tests/web/make_classic_cases.py: every measure
pair, both formula sets, values and temperatures across and far beyond their ranges, texts as
typed), and 1 in 100 more with an input temperature within 1 K of absolute zero, where e^x is
below the normal range; written with the window's texts (--result-texts, 15 significant
digits). Every row must be the same, byte for byte.

reference: N random states of the reference model (tests/web/make_reference_cases.py: every
input measure, formulation, enhancement factor, gas and bulb) to a random output measure at 17
significant digits. Statuses and messages must be the same, and each number the same but for its
last digits (a relative difference below 1e-12): the model computes in double through the C
library's exp, log and pow, which are glibc's on Linux and msvcrt's (under Wine, Wine's) on
Windows, and are not correctly rounded in the same cases. The count of numbers that are the same
to the last bit is reported."""
import argparse
import csv
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WEB_TESTS = os.path.join(HERE, "..", "web")
LAST_DIGITS = 1e-12  # relative: the last bits of a double's significand
REFERENCE_OUTPUTS = ["rh-water", "rh", "dew-point", "frost-point", "partial-pressure",
                     "mass-conc", "ppmv", "ppmw", "mass-ratio", "specific-humidity", "wet-bulb",
                     "enthalpy"]


def classic_table(args, folder):
    cases = os.path.join(folder, "classic.tsv")
    subprocess.run([sys.executable, os.path.join(WEB_TESTS, "make_classic_cases.py"),
                    str(args.cases), str(args.seed), cases], check=True)
    with open(cases, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    rng = random.Random(args.seed)
    for i in range(args.cases // 100):  # input temperatures within 1 K of absolute zero
        rows.append([str(i % 2), str(i % 9), str(i // 9 % 9), repr(rng.uniform(0, 100)),
                     repr(-273.16 + rng.uniform(0, 1)), "4", "1", "20", "4", "1"])
    table = os.path.join(folder, "classic.csv")
    with open(table, "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f, quoting=csv.QUOTE_ALL)
        writer.writerow(["formula", "from", "to", "value", "t-in", "p-in-unit", "p-in", "t-out",
                         "p-out-unit", "p-out"])
        writer.writerows(rows)
    return table


def reference_table(args, folder):
    cases = os.path.join(folder, "reference.tsv")
    subprocess.run([sys.executable, os.path.join(WEB_TESTS, "make_reference_cases.py"),
                    str(args.cases), str(args.seed), cases], check=True)
    rng = random.Random(args.seed)
    table = os.path.join(folder, "reference.csv")
    with open(cases, encoding="utf-8") as f, open(table, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out)
        writer.writerow(["model", "from", "value", "to", "t-unit", "t-in", "t-out", "p-in",
                         "p-in-unit", "p-out", "p-out-unit", "formula", "enhancement", "gas",
                         "bulb", "digits"])
        for line in f:
            measure, value, t, p, formula, enhancement, gas, bulb = line.rstrip("\n").split("\t")
            t_out = t if rng.random() < 0.5 else repr(rng.uniform(173.15, 473.15))
            p_out = p if rng.random() < 0.5 else repr(10 ** rng.uniform(3, 6.5))
            writer.writerow(["reference", measure, value, rng.choice(REFERENCE_OUTPUTS), "k", t,
                             t_out, p, "pa", p_out, "pa", formula, enhancement, gas, bulb, "17"])
    return table


def convert(command, table, folder, name, extra):
    """Runs command's batch over table (in folder, by relative names); returns the output's rows,
    standard error and the exit status."""
    out, err = f"{name}.csv", f"{name}.err"
    with open(os.path.join(folder, err), "wb") as err_file:
        status = subprocess.run(command + ["--batch", "--input", os.path.basename(table),
                                           "--output", out] + extra,
                                cwd=folder, stderr=err_file, check=False).returncode
    with open(os.path.join(folder, out), newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    with open(os.path.join(folder, err), "rb") as f:
        return rows, f.read(), status


def same_but_last_digits(a, b):
    try:
        x, y = float(a), float(b)
    except ValueError:
        return False
    return abs(x - y) <= LAST_DIGITS * max(abs(x), abs(y))


def compare(model, linux, windows, exact_only):
    """Prints the comparison; returns whether it passes."""
    (lin_rows, lin_err, lin_status), (win_rows, win_err, win_status) = linux, windows
    ok = lin_status == win_status and lin_err == win_err and len(lin_rows) == len(win_rows)
    same_rows = cells = same_cells = 0
    examples = []
    for i, (a, b) in enumerate(zip(lin_rows, win_rows)):
        same_rows += a == b
        if len(a) != len(b):
            ok = False
            examples.append((i + 1, a, b))
            continue
        for x, y in zip(a, b):
            cells += 1
            same_cells += x == y
            if x != y and (exact_only or not same_but_last_digits(x, y)):
                ok = False
            if x != y and len(examples) < 5:
                examples.append((i + 1, x, y))
    print(f"{model} model, {len(lin_rows) - 1} rows:")
    print(f"  rows the same byte for byte: {same_rows} of {len(lin_rows)} (header included)")
    print(f"  cells the same byte for byte: {same_cells} of {cells}")
    print(f"  standard error the same: {lin_err == win_err}; exit status {lin_status} on Linux, "
          f"{win_status} on Windows")
    for line, x, y in examples:
        print(f"    line {line}: {y!r} on Windows for {x!r} on Linux")
    if not ok:
        print(f"  FAILED: {'any' if exact_only else 'more than the last digits'} differing")
    return ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--linux", required=True, help="the Linux humix-convert")
    parser.add_argument("--cases", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=26)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("windows", nargs="+", help="the command that runs humix-convert.exe")
    args = parser.parse_args()
    jobs = ["--jobs", str(args.jobs)]
    ok = True
    with tempfile.TemporaryDirectory() as folder:
        table = classic_table(args, folder)
        ok &= compare("classic",
                      convert([args.linux], table, folder, "classic-linux", ["--result-texts"] + jobs),
                      convert(args.windows, table, folder, "classic-windows",
                              ["--result-texts"] + jobs), exact_only=True)
        table = reference_table(args, folder)
        ok &= compare("reference", convert([args.linux], table, folder, "reference-linux", jobs),
                      convert(args.windows, table, folder, "reference-windows", jobs),
                      exact_only=False)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
