#!/usr/bin/python3
"""Compares the web page's engines (WebAssembly, under node) with the native build.

Usage: fidelity.py classic|reference --cases N --seed S --native DIR --wasm DIR [--jobs J]

classic: N random states (make_classic_cases.py) through the classic engine built both ways, and
through the native converter (humix-convert --batch) wherever it converts the row; the converter
refuses a field that the window keeps at its last good value (an unreadable number, a unit that
is no unit), so those rows are compared with the native runner only. Every disagreement is
sorted by kind; the check fails on any kind but the last digits of a number.

reference: N random inputs (make_reference_cases.py) through the reference calculation built both
ways: every measure and the chart's points, compared at the digits the page prints (7
significant) and, for the record, at all 17."""
import argparse
import csv
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PRINTED_DIGITS = 7  # significant digits of the reference view's numbers
# Two numbers differing by less than this relative amount differ in their last digits only: the
# last bits of the 64-bit significand, amplified by a cancellation, not a different computation.
LAST_DIGITS = 1e-9


def run(command):
    subprocess.run(command, check=True)


def lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f]


def number(text):
    try:
        return float(text.replace(",", "."))
    except ValueError:
        return None


def kind_of(ours, theirs):
    """The kind of a disagreement between two result texts."""
    a, b = number(ours), number(theirs)
    if a is None or b is None:
        return f"different texts ({theirs!r} natively)"
    if abs(a - b) <= LAST_DIGITS * max(abs(a), abs(b)):
        return "the last digits of a number"
    return "different numbers"


def run_sharded(command, cases, out, shards):
    """Runs command CASES OUT over shards parts of cases at once and joins their outputs."""
    all_lines = lines(cases)
    size = -(-len(all_lines) // shards)
    parts = []
    for k in range(shards):
        part = f"{cases}.{k}"
        with open(part, "w", encoding="utf-8") as f:
            f.writelines(line + "\n" for line in all_lines[k * size:(k + 1) * size])
        parts.append((part, f"{out}.{k}"))
    processes = [subprocess.Popen(command + [part, part_out]) for part, part_out in parts]
    if any(p.wait() != 0 for p in processes):
        raise SystemExit(f"{command[-1]} failed")
    with open(out, "w", encoding="utf-8") as f:
        for _, part_out in parts:
            f.writelines(line + "\n" for line in lines(part_out))


def run_both(args, folder, name):
    """Writes the random cases of engine `name` and runs them natively and as WebAssembly; returns
    the cases file and the two outputs' lines (WebAssembly first)."""
    cases = os.path.join(folder, "cases.tsv")
    run([sys.executable, os.path.join(HERE, f"make_{name}_cases.py"), str(args.cases), str(args.seed), cases])
    native = os.path.join(args.native, "tests", "web", f"humix_{name}_cases")
    wasm = ["node", "--no-experimental-fetch", os.path.join(args.wasm, "web", f"humix_{name}_cases.js")]
    run([native, cases, os.path.join(folder, "native.txt")])
    run_sharded(wasm, cases, os.path.join(folder, "wasm.txt"), args.jobs)
    return cases, lines(os.path.join(folder, "wasm.txt")), lines(os.path.join(folder, "native.txt"))


def classic(args, folder):
    cases, ours, theirs = run_both(args, folder, "classic")
    rows = [line.split("\t") for line in lines(cases)]

    # The converter over the same fields; it leaves the result empty where it refuses a field.
    table = os.path.join(folder, "cases.csv")
    with open(table, "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f, quoting=csv.QUOTE_ALL)
        writer.writerow(["formula", "from", "to", "value", "t-in", "p-in-unit", "p-in", "t-out",
                         "p-out-unit", "p-out"])
        writer.writerows(rows)
    converted = os.path.join(folder, "converted.csv")
    subprocess.run([os.path.join(args.native, "cli", "humix-convert"), "--batch", "--input", table,
                    "--output", converted, "--result-texts", "--jobs", "4"],
                   stderr=subprocess.DEVNULL, check=False)
    with open(converted, newline="", encoding="utf-8") as f:
        by_converter = [row[-1] for row in list(csv.reader(f))[1:]]

    kinds = {}
    examples = {}
    converter_rows = converter_agreements = runner_agreements = 0
    for i, (mine, native_text, conv) in enumerate(zip(ours, theirs, by_converter)):
        runner_agreements += mine == native_text
        if conv != "":
            converter_rows += 1
            converter_agreements += mine == conv
            if conv != native_text:
                kind = "the converter and the native runner disagree"
                kinds[kind] = kinds.get(kind, 0) + 1
        if mine != native_text:
            kind = kind_of(mine, native_text)
            kinds[kind] = kinds.get(kind, 0) + 1
            examples.setdefault(kind, []).append((i + 1, mine, native_text, "\t".join(rows[i])))
    print(f"classic engine, {len(ours)} random states (seed {args.seed}):")
    print(f"  WebAssembly = native build: {runner_agreements} of {len(ours)}")
    print(f"  WebAssembly = native converter: {converter_agreements} of the {converter_rows} rows "
          f"the converter converts")
    for kind, count in kinds.items():
        print(f"  disagreement, {kind}: {count}")
        for line, mine, native_text, fields in examples.get(kind, [])[:3]:
            print(f"    line {line}: {mine} for {native_text}; fields {fields}")
    return all(kind == "the last digits of a number" for kind in kinds)


def reference(args, folder):
    _, ours, theirs = run_both(args, folder, "reference")
    cells = exact = printed = 0
    examples = []
    for i, (a_line, b_line) in enumerate(zip(ours, theirs)):
        for a_cell, b_cell in zip(a_line.split("\t"), b_line.split("\t")):
            for a, b in zip(a_cell.split(" "), b_cell.split(" ")):
                cells += 1
                exact += a == b
                x, y = number(a), number(b)
                same = a == b or (x is not None and y is not None and
                                  "%.*g" % (PRINTED_DIGITS, x) == "%.*g" % (PRINTED_DIGITS, y))
                printed += same
                if not same and len(examples) < 3:
                    examples.append((i + 1, a, b))
    print(f"reference model, {len(ours)} random inputs (seed {args.seed}), {cells} numbers and texts:")
    print(f"  the same at {PRINTED_DIGITS} significant digits: {printed} of {cells}")
    print(f"  the same to the last bit (17 digits): {exact} of {cells}")
    for line, a, b in examples:
        print(f"    line {line}: {a} for {b} natively")
    return printed == cells and len(ours) == len(theirs) == args.cases


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("engine", choices=["classic", "reference"])
    parser.add_argument("--cases", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=18)
    parser.add_argument("--native", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--jobs", type=int, default=4, help="WebAssembly runners at once")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        ok = (classic if args.engine == "classic" else reference)(args, folder)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
