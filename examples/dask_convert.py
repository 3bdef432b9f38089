#!/usr/bin/env python3
"""Convert a folder of logger CSV files on a Dask cluster, as ``humix-convert --batch`` does.

A command line over ``humix.dask.convert_files``: every file of INPUT_DIR that matches
``--pattern`` (default ``*.csv``) is split into blocks of rows, each block converted on a worker
of a ``dask.distributed`` cluster by the converter's own batch code, and OUTPUT_DIR receives a
file of the same name that equals what ``humix-convert --batch --input FILE`` writes with the
same options, for both models and with the uncertainty columns. Each output is written under a
temporary name and renamed once complete; a file that the converter stops on leaves no output.
The rows' messages go to standard error as the converter writes them, with the file's path in
place of ``humix-convert``.

The cluster is a LocalCluster of worker processes on this machine unless ``--scheduler`` gives
the address of a running scheduler (``tcp://host:8786``), whose workers need the ``humix``
package (the files are read and written here and sent to them).

The options are the converter's batch options (``--from``, ``--value``, ``--to``, ``--t-in``,
..., ``--model``, ``--u-value``, ``--budget``, ``--column FIELD=HEADER``, ``--delimiter``,
``--decimal``, ``--result-column``, ``--result-texts``; ``humix-convert --help``).

Example::

    python3 examples/dask_convert.py logs/ converted/ --delimiter ';' --decimal ',' \\
        --from rh-water --to dew-point,mass-ratio \\
        --column value='RH, %' --column t-in='Temperature, °C'

Exit status as the converter's: 0 when every row of every file read, 1 when a row did not
(its status is ``bad-row``), 2 when the options or a file do not allow the conversion.
"""

import argparse
import glob
import os
import sys


def parse_arguments(argv):
    from humix import dask as batches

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
    parser.add_argument("--delimiter", default=",", help="cell delimiter (default ,)")
    parser.add_argument("--column", action="append", default=[], metavar="FIELD=HEADER",
                        help="read FIELD from the column whose header cell is HEADER")
    for name in batches.OPTIONS:
        if name in batches.FLAGS:
            parser.add_argument(f"--{name}", action="store_true", default=None,
                                help=f"the converter's --{name}")
        else:
            parser.add_argument(f"--{name}", metavar="TEXT", help=f"the converter's --{name}")
    args = parser.parse_args(argv)
    args.columns = {}
    for item in args.column:
        field, sep, header = item.partition("=")
        if not sep:
            parser.error(f"--column {item}: expected FIELD=HEADER")
        args.columns[field] = header
    keyword = {"from": "from_"}
    args.options = {keyword.get(name, name.replace("-", "_")): getattr(args, name.replace("-", "_"))
                    for name in batches.OPTIONS}
    return args


def main(argv=None):
    # Dask's own log lines in the worker processes of a LocalCluster off, but for critical ones:
    # as the cluster shuts down, a worker whose heartbeat meets the closed scheduler logs that
    # with a traceback, which says nothing about the files. Set before dask.distributed is
    # imported here and inherited by the worker processes; an environment that sets it keeps its
    # own level.
    os.environ.setdefault("DASK_LOGGING__DISTRIBUTED", "critical")
    from dask.distributed import Client, LocalCluster
    from dask.utils import parse_bytes

    from humix import dask as batches

    args = parse_arguments(sys.argv[1:] if argv is None else argv)
    paths = sorted(glob.glob(os.path.join(args.input_dir, args.pattern)))
    if not paths:
        print(f"dask_convert: no file {args.pattern} in {args.input_dir}", file=sys.stderr)
        return 2
    try:  # the converter's refusal of the options, before a cluster starts
        batches.convert_files([], args.output_dir, client=False, delimiter=args.delimiter,
                              columns=args.columns, **args.options)
    except ValueError as error:
        print(error, file=sys.stderr)
        return 2
    if args.scheduler:
        client, cluster = Client(args.scheduler), None
    else:
        cluster = LocalCluster(n_workers=args.workers, threads_per_worker=args.threads_per_worker,
                               processes=True, dashboard_address=":0")
        client = Client(cluster)
    try:
        outcomes = batches.convert_files(paths, args.output_dir, client=client,
                                         blocksize=parse_bytes(args.blocksize),
                                         delimiter=args.delimiter, columns=args.columns,
                                         report=sys.stderr, **args.options)
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    return max(outcome.status for outcome in outcomes)


if __name__ == "__main__":
    sys.exit(main())
