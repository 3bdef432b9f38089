"""The Dask example (a command line over humix.dask.convert_files) against humix-convert --batch:
the same files, the same options, the same output files byte for byte and the same messages, on
LocalClusters with two worker processes."""

import os
import subprocess
import sys

import pytest

EXAMPLE = os.path.join(os.path.dirname(__file__), "..", "..", "examples", "dask_convert.py")


def logger_rows(count):
    """Logger rows over a day: RH in %, the temperature in °C, with decimal commas."""
    rows = []
    for i in range(count):
        rh = 5 + (i * 7919) % 9600 / 100
        t = -30 + (i * 104729) % 8000 / 100
        rows.append(f"{i // 60:02}:{i % 60:02};{rh:.2f};{t:.2f}".replace(".", ","))
    return rows


# Each folder: {file name: text}, and the options for both programs.
LOGGER_OPTIONS = ["--delimiter", ";", "--decimal", ",", "--from", "rh-water",
                  "--to", "dew-point,mass-ratio,frost-point",
                  "--column", "value=RH, %", "--column", "t-in=Temperature, °C"]
LOGGER_FOLDER = {
    "day1.csv": "time;RH, %;Temperature, °C\n" + "\n".join(logger_rows(3000)) + "\n",
    # a quoted cell with the delimiter, an unreadable value, a dew point below -150 °C
    "day2.csv": "time;RH, %;Temperature, °C\n"
                "\"00:00;a\";50;20\n00:01;x;20\n00:02;0,0001;-100\n00:03;100;50,5\n",
    # columns named after fields (any case, spaces around) give them on every row
    "fields.csv": "time;RH, %;Temperature, °C; Formula ;P-IN;p-in-unit\n"
                  "1;50;20;wmo;760;mmhg\n2;50;20;goff-gratch;1;atm\n3;50;20;2;1;atm\n"
                  "4;50;20;wmo;1e4940;kpa\n",
}
# What loggers and spreadsheets write, and rows that do not read: a byte order mark, CRLF line
# ends, blank lines, a quoted line break, rows with extra and missing cells, unreadable cells.
HOSTILE_FOLDER = {
    "crlf.csv": "\ufefftime;RH, %;Temperature, °C\r\n1;50;20\r\n\r\n2;x;20\r\n"
                "3;45;21;extra\r\n4;45\r\n\"5\n\";60,5;22\r\n6;;20\r\n7;50;abc\r\n",
    "plain.csv": "time;RH, %;Temperature, °C\n" + "\n".join(logger_rows(500)) + "\n"
                 "late;1;2;3;4\n\n\nlast;50;20",
}
HOSTILE_OPTIONS = ["--delimiter", ";", "--decimal", ",", "--from", "rh-water",
                   "--to", "dew-point,mass-ratio",
                   "--column", "value=RH, %", "--column", "t-in=Temperature, °C"]
# The reference model with the uncertainty columns and a carrier gas per row.
REFERENCE_FOLDER = {
    "reference.csv": "value,t-in,Gas\n50,20,air\n50,20,helium\n90,-30,nitrogen\n"
                     "100,20,air\n1e9,20,air\n50,20,xenon\n",
}
REFERENCE_OPTIONS = ["--model", "reference", "--from", "rh-water", "--to", "dew-point,ppmv",
                     "--u-value", "1", "--u-t-in", "0,1", "--budget"]
FIELD_COLUMNS_FOLDER = {
    "mixed.csv": "from,value,to,t-in\nrh-water,50,dew-point,25\n"
                 "partial-pressure,200,dew-point,20\npartial-pressure,1e16,partial-pressure,20\n"
                 "rh,50,wet-bulb,-10\nmass-conc,10,ppmv,30\n",
    "second.csv": "from,value,to,t-in\nppmv,1000,ppmv,20\ndew-point,50.001,dew-point,20\n",
}


def write_folder(folder, files):
    folder.mkdir()
    for name, text in files.items():
        (folder / name).write_text(text, encoding="utf-8")


def run_example(input_dir, output_dir, options, *cluster):
    environment = dict(os.environ)
    return subprocess.run([sys.executable, EXAMPLE, str(input_dir), str(output_dir), *cluster,
                           *options], capture_output=True, text=True, env=environment,
                          check=False, timeout=300)


def converter_output(converter, path, options):
    done = subprocess.run([converter.path, "--batch", "--input", str(path), *options],
                          capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr


@pytest.mark.parametrize("files, options, blocksize", [
    pytest.param(LOGGER_FOLDER, LOGGER_OPTIONS, "20kB", id="logger-exports-in-blocks"),
    pytest.param(FIELD_COLUMNS_FOLDER, ["--result-column", "converted"], "16MB",
                 id="every-field-a-column"),
    pytest.param(LOGGER_FOLDER, LOGGER_OPTIONS + ["--result-texts"], "16MB",
                 id="window-texts-without-status"),
    pytest.param(HOSTILE_FOLDER, HOSTILE_OPTIONS, "200B", id="bad-rows-crlf-blank-lines"),
    pytest.param(REFERENCE_FOLDER, REFERENCE_OPTIONS, "40B", id="reference-model-uncertainty"),
])
def test_output_equals_the_converters_on_two_worker_processes(converter, tmp_path, files,
                                                              options, blocksize):
    write_folder(tmp_path / "in", files)
    done = run_example(tmp_path / "in", tmp_path / "out", options, "--workers", "2",
                       "--blocksize", blocksize)
    statuses = []
    for name in files:
        status, expected, messages = converter_output(converter, tmp_path / "in" / name, options)
        assert status in (0, 1), name
        statuses.append(status)
        assert (tmp_path / "out" / name).read_bytes() == expected, name
        # each of the converter's messages, naming the file
        path = str(tmp_path / "in" / name)
        for line in messages.decode().splitlines():
            assert line.replace("humix-convert: ", path + ": ", 1) in done.stderr.splitlines()
    assert done.returncode == max(statuses), done.stderr
    assert "Traceback" not in done.stderr
    assert sorted(os.listdir(tmp_path / "out")) == sorted(files)  # no temporary file left


# distributed's event loop on Debian's tornado, in this process only
@pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")
def test_runs_on_a_given_scheduler(converter, tmp_path):
    from dask.distributed import LocalCluster

    write_folder(tmp_path / "in", FIELD_COLUMNS_FOLDER)
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                      dashboard_address=":0") as cluster:
        done = run_example(tmp_path / "in", tmp_path / "out", [], "--scheduler",
                           cluster.scheduler_address)
    assert done.returncode == 0, done.stderr
    for name in FIELD_COLUMNS_FOLDER:
        _, expected, _ = converter_output(converter, tmp_path / "in" / name, [])
        assert (tmp_path / "out" / name).read_bytes() == expected


@pytest.mark.parametrize("files, options, message", [
    pytest.param({"a.csv": "time,rh\n1,50\n"}, ["--from", "rh-water", "--to", "dew-point"],
                 "no column 'value'", id="no-value"),
    pytest.param({"a.csv": "time,rh\n1,50\n"}, ["--to", "dew-point", "--column", "value=RH"],
                 "no cell 'RH'", id="column-not-in-header"),
    pytest.param({"a.csv": "value\n1\n"}, ["--from", "5", "--to", "dew-point,3"],
                 "named twice", id="output-measure-twice"),
])
def test_a_header_that_does_not_allow_the_conversion_stops_both(converter, tmp_path, files,
                                                                options, message):
    write_folder(tmp_path / "in", files)
    done = run_example(tmp_path / "in", tmp_path / "out", options, "--workers", "2")
    status, _, _ = converter_output(converter, tmp_path / "in" / "a.csv", options)
    assert status == 2 and done.returncode == 2
    assert message in done.stderr
    assert "Traceback" not in done.stderr


def test_a_file_the_converter_stops_on_leaves_the_earlier_output(converter, tmp_path):
    # malformed quoting on line 3000 of the second file; the first file is converted
    rows = [f"{i},50,20" for i in range(4000)]
    rows[2998] = '7,"50"x,20'
    write_folder(tmp_path / "in", {"a.csv": "time,value,t-in\n1,50,20\n",
                                   "b.csv": "time,value,t-in\n" + "\n".join(rows) + "\n"})
    (tmp_path / "out").mkdir()
    (tmp_path / "out" / "b.csv").write_bytes(b"the earlier output\n")
    options = ["--from", "rh-water", "--to", "dew-point"]
    done = run_example(tmp_path / "in", tmp_path / "out", options, "--workers", "2",
                       "--blocksize", "1kB")
    status, _, messages = converter_output(converter, tmp_path / "in" / "b.csv", options)
    assert status == 2 and done.returncode == 2
    assert b"line 3000: malformed quoting" in messages
    assert f"{tmp_path / 'in' / 'b.csv'}: line 3000: malformed quoting" in done.stderr
    assert "Traceback" not in done.stderr
    assert (tmp_path / "out" / "b.csv").read_bytes() == b"the earlier output\n"
    assert (tmp_path / "out" / "a.csv").read_bytes() == \
        converter_output(converter, tmp_path / "in" / "a.csv", options)[1]
    assert sorted(os.listdir(tmp_path / "out")) == ["a.csv", "b.csv"]


