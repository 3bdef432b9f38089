#!/usr/bin/env python3
"""Convert a folder of logger CSV files on a Dask cluster, as ``humix-convert --batch`` does.

Every ``*.csv`` file of INPUT_DIR is read with ``dask.dataframe`` in blocks, each block is
converted on a worker of a ``dask.distributed`` cluster by the classic model of the ``humix``
package (the window's and the converter's engine), and OUTPUT_DIR receives a file of the same
name that equals what ``humix-convert --batch --input FILE`` writes with the same options: every
row as read, one result column per output measure and a ``status`` column.

The cluster is a LocalCluster on this machine unless ``--scheduler`` gives the address of a
running scheduler (``tcp://host:8786``), whose workers must have the ``humix`` package.

The options are the converter's batch options: the fields (``--from``, ``--value``, ``--to``,
``--t-in``, ``--t-out``, ``--p-in``, ``--p-in-unit``, ``--p-out``, ``--p-out-unit``,
``--formula``) for every row that has no column for them; a column named after a field gives
that field, and ``--column FIELD=HEADER`` maps a field to a header cell of any text; ``--to`` may
list several output measures (``dew-point,mass-ratio``); ``--delimiter``, ``--decimal``,
``--result-column`` and ``--result-texts`` as the converter reads them.

This example converts by the classic model; a header with a column of the reference model
(model, enhancement, gas, ...) is refused. The rows must have the header's number of cells: a
short row's missing cells read as empty texts here (the converter reports the row as a bad
row), and a long row stops the run.

Example::

    python3 examples/dask_convert.py logs/ converted/ --delimiter ';' --decimal ',' \\
        --from rh-water --to dew-point,mass-ratio \\
        --column value='RH, %' --column t-in='Temperature, °C'

Exit status 0 when every row read, 1 when a row did not (its status is ``bad-row``), 2 when the
options or a file's header do not allow a conversion.
"""

import argparse
import csv
import glob
import os
import sys

import numpy as np

# The converter's fields, its names for them and the keyword of humix.classic.convert for each.
FIELDS = ("from", "value", "to", "t-in", "t-out", "p-in", "p-in-unit", "p-out", "p-out-unit",
          "formula")
KEYWORDS = {field: field.replace("-", "_") for field in FIELDS}
KEYWORDS["from"] = "from_"
# The converter's fields of its reference model (--model reference), which this example leaves
# to the converter: a header that names one is refused rather than read otherwise.
REFERENCE_FIELDS = ("model", "enhancement", "gas", "t-unit", "pv-unit",
                    "psychrometer-coefficient", "bulb", "digits")
# The fields without a default: a column or an option must give them.
REQUIRED = ("from", "value", "to")
BYTE_ORDER_MARK = "\ufeff"
# The package's statuses of a number that is not there, which the converter's status cell names
# with the same words.
NO_NUMBER = ("out-of-range", "error")


class BatchError(Exception):
    """A file or the options do not allow a conversion (the converter's exit status 2)."""


def trimmed(cell, first):
    """A header cell as the converter compares it: spaces around it (and a first cell's byte
    order mark) left out."""
    if first and cell.startswith(BYTE_ORDER_MARK):
        cell = cell[len(BYTE_ORDER_MARK):]
    return cell.strip(" ")


def split_measures(text):
    return text.split(",")


class Plan:
    """Where each field of a file's rows comes from, and its result columns.

    columns maps a field to the index of its column; texts maps the other fields that an option
    gives to the option's text (the fields in neither take the package's defaults, which are the
    converter's); results lists (output measure text or None for a column, result column name).
    """

    def __init__(self, header, options, column_names, result_column, result_texts=False):
        self.width = len(header)
        self.result_texts = result_texts
        self.columns = {}
        claimed = set()
        for field, wanted in column_names:
            wanted = trimmed(wanted, False)
            if field in self.columns:
                raise BatchError(f"--column {field}: the field is given a column twice")
            found = [i for i, cell in enumerate(header) if trimmed(cell, i == 0) == wanted]
            if len(found) > 1:
                raise BatchError(f"--column {field}: the header has the cell '{wanted}' twice")
            if not found:
                raise BatchError(f"--column {field}: the header has no cell '{wanted}'")
            self.columns[field] = found[0]
            claimed.add(found[0])
        mapped = set(self.columns)
        for i, cell in enumerate(header):
            field = trimmed(cell, i == 0).lower()
            if field in REFERENCE_FIELDS and i not in claimed:
                raise BatchError(f"the column '{field}' is a field of the reference model, "
                                 "which this example does not convert (humix-convert does)")
            if i in claimed or field not in FIELDS or field in mapped:
                continue
            if field in self.columns:
                raise BatchError(f"the header names the column '{field}' twice")
            self.columns[field] = i
        self.texts = {}
        for field in FIELDS:
            if field in self.columns:
                continue
            if options.get(field) is not None:
                self.texts[field] = options[field]
            elif field in REQUIRED:
                raise BatchError(f"the header has no column '{field}' and no option --{field} "
                                 "gives it")
        if "to" in self.columns:
            self.results = [(None, result_column)]
        else:
            from humix import classic
            items = split_measures(self.texts["to"])
            names = []
            for item in items:
                try:
                    index = int(item.strip()) if item.strip().lstrip("-").isdigit() else None
                    name = classic.MEASURES[index] if index is not None else item.strip().lower()
                except IndexError:
                    name = None
                if name not in classic.MEASURES:
                    raise BatchError(f"--to: '{item}' is not a measure")
                if name in names:
                    raise BatchError(f"--to: the output measure {name} is named twice")
                names.append(name)
            if len(items) == 1:
                self.results = [(items[0], result_column)]
            else:
                self.results = list(zip(items, names))


def read_header(path, delimiter):
    with open(path, newline="", encoding="utf-8") as f:
        header = next(csv.reader(f, delimiter=delimiter), None)
    if header is None:
        raise BatchError(f"{path}: the file has no header row")
    return header


def convert_block(frame, plan, decimal):
    """The output cells of a block of rows: its cells as read, the result cells and the status,
    in columns named by position, "result 0" ... and "status"."""
    from humix import classic

    count = len(frame)
    arguments = {}
    for field, index in plan.columns.items():
        arguments[KEYWORDS[field]] = frame[index].to_numpy(dtype=object)
    for field, text in plan.texts.items():
        arguments[KEYWORDS[field]] = text
    if not plan.columns:  # the array form needs one array: every row has the options' fields
        arguments["value"] = np.full(count, plan.texts["value"], dtype=object)
    status = np.full(count, "", dtype=object)
    bad = np.zeros(count, dtype=bool)
    cells = []
    for measure_text, name in plan.results:
        if measure_text is not None:
            arguments["to"] = measure_text
        texts, statuses = classic.convert(**arguments, text=True, status=True, threads=1)
        ok = statuses == "ok"
        bad |= statuses == "bad-value"
        result = np.where(ok | plan.result_texts, texts, "").astype(object)
        if decimal != ".":
            result = np.char.replace(result.astype(str), ".", decimal).astype(object)
        cells.append(result)
        word = np.where(np.isin(statuses, NO_NUMBER), statuses, "").astype(object)
        if len(plan.results) > 1:
            word = np.where(word == "", "", word + ":" + name)
        status = np.where(status == "", word, np.where(word == "", status, status + " " + word))
    status = np.where(status == "", "ok", status)
    status = np.where(bad, "bad-row", status)
    out = frame.copy()
    for k, result in enumerate(cells):
        out[f"result {k}"] = np.where(bad, "", result)
    out["status"] = status
    return out


def output_header(header, plan):
    status = [] if plan.result_texts else ["status"]
    return list(header) + [name for _, name in plan.results] + status


def write_header(target, cells, delimiter):
    """Starts the output file with its header row; returns its count of bad rows, 0."""
    with open(target, "w", newline="", encoding="utf-8") as f:
        csv.writer(f, delimiter=delimiter, lineterminator="\n").writerow(cells)
    return 0


def append_block(target, block, delimiter, with_status, bad_so_far):
    """Appends a converted block's rows to the output file (after the blocks before it, which
    gave bad_so_far bad rows), with the status column or without it; returns the bad rows so
    far."""
    written = block if with_status else block.drop(columns="status")
    with open(target, "a", newline="", encoding="utf-8") as f:
        written.to_csv(f, header=False, index=False, sep=delimiter, lineterminator="\n")
    return bad_so_far + int((block["status"] == "bad-row").sum())


def plan_files(paths, options, column_names, result_column, result_texts, delimiter):
    """Each file with its header and its plan; raises BatchError for a file whose header does
    not allow the conversion, before anything is converted."""
    jobs = []
    for path in paths:
        header = read_header(path, delimiter)
        jobs.append((path, header,
                     Plan(header, options, column_names, result_column, result_texts)))
    return jobs


def convert_files(jobs, output_dir, delimiter, decimal, blocksize):
    """Converts every file on the current Dask client: each block of rows is converted as a
    task, and the blocks of a file are written in order, each appended once the one before it is
    written (on a worker: the output folder must be reachable by the workers under the same
    path). Returns the number of bad rows."""
    import dask
    import dask.dataframe as dd
    from dask.utils import parse_bytes

    # The rows that dask samples for the columns: within the first block, which alone holds
    # the header row that is skipped.
    sample = min(parse_bytes(blocksize), 256000)
    start = dask.delayed(write_header, pure=False)
    append = dask.delayed(append_block, pure=False)
    written = []
    for path, header, plan in jobs:
        target = os.path.join(output_dir, os.path.basename(path))
        frame = dd.read_csv(path, sep=delimiter, header=None, skiprows=1,
                            names=list(range(plan.width)), dtype=str, keep_default_na=False,
                            encoding="utf-8", blocksize=blocksize, sample=sample)
        meta = convert_block(frame._meta, plan, decimal)
        converted = frame.map_partitions(convert_block, plan, decimal, meta=meta)
        bad = start(target, output_header(header, plan), delimiter)
        for block in converted.to_delayed():
            bad = append(target, block, delimiter, not plan.result_texts, bad)
        written.append(bad)
    return int(sum(dask.compute(*written)))


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description="Convert a folder of logger CSV files on a Dask cluster, as "
                    "humix-convert --batch converts each.")
    parser.add_argument("input_dir", help="folder of the CSV files to convert")
    parser.add_argument("output_dir", help="folder the converted files are written into")
    parser.add_argument("--pattern", default="*.csv", help="file names to convert (*.csv)")
    parser.add_argument("--scheduler", help="address of a running Dask scheduler; none: a "
                        "LocalCluster on this machine")
    parser.add_argument("--workers", type=int, help="worker processes of the LocalCluster "
                        "(default: Dask's choice for this machine)")
    parser.add_argument("--threads-per-worker", type=int, default=1,
                        help="threads of each LocalCluster worker (default 1)")
    parser.add_argument("--blocksize", default="16MB",
                        help="bytes of a file converted as one task (default 16MB)")
    for field in FIELDS:
        parser.add_argument(f"--{field}", dest=field.replace("-", "_"), metavar="TEXT")
    parser.add_argument("--column", action="append", default=[], metavar="FIELD=HEADER",
                        help="read FIELD from the column whose header cell is HEADER")
    parser.add_argument("--delimiter", default=",", help="cell delimiter (default ,)")
    parser.add_argument("--decimal", default=".", choices=(".", ","),
                        help="decimal separator of the results written (default .)")
    parser.add_argument("--result-column", default="result",
                        help="name of the one result column (default result)")
    parser.add_argument("--result-texts", action="store_true",
                        help="the window's texts in the result columns and no status column")
    args = parser.parse_args(argv)
    if len(args.delimiter) != 1:
        parser.error("--delimiter takes one character")
    column_names = []
    for item in args.column:
        field, sep, header = item.partition("=")
        if not sep or field not in FIELDS:
            parser.error(f"--column {item}: expected FIELD=HEADER with FIELD one of "
                         + ", ".join(FIELDS))
        column_names.append((field, header))
    args.column_names = column_names
    args.options = {field: getattr(args, field.replace("-", "_")) for field in FIELDS}
    return args


def main(argv=None):
    args = parse_arguments(sys.argv[1:] if argv is None else argv)
    from dask.distributed import Client, LocalCluster

    paths = sorted(glob.glob(os.path.join(args.input_dir, args.pattern)))
    if not paths:
        print(f"dask_convert: no file {args.pattern} in {args.input_dir}", file=sys.stderr)
        return 2
    try:
        jobs = plan_files(paths, args.options, args.column_names, args.result_column,
                          args.result_texts, args.delimiter)
    except BatchError as error:
        print(f"dask_convert: {error}", file=sys.stderr)
        return 2
    os.makedirs(args.output_dir, exist_ok=True)
    if args.scheduler:
        client = Client(args.scheduler)
        cluster = None
    else:
        cluster = LocalCluster(n_workers=args.workers, threads_per_worker=args.threads_per_worker,
                               processes=True, dashboard_address=None)
        client = Client(cluster)
    try:
        bad = convert_files(jobs, args.output_dir, args.delimiter, args.decimal, args.blocksize)
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    print(f"dask_convert: {len(paths)} files converted into {args.output_dir}"
          + (f", {bad} bad rows" if bad else ""), file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
