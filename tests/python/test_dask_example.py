"""The Dask example against humix-convert --batch: the same files, the same options, the same
output files byte for byte, on LocalClusters with two worker processes."""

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
    return done.returncode, done.stdout


@pytest.mark.parametrize("files, options, blocksize", [
    pytest.param(LOGGER_FOLDER, LOGGER_OPTIONS, "20kB", id="logger-exports-in-blocks"),
    pytest.param(FIELD_COLUMNS_FOLDER, ["--result-column", "converted"], "16MB",
                 id="every-field-a-column"),
    pytest.param(LOGGER_FOLDER, LOGGER_OPTIONS + ["--result-texts"], "16MB",
                 id="window-texts-without-status"),
])
def test_output_equals_the_converters_on_two_worker_processes(converter, tmp_path, files,
                                                              options, blocksize):
    write_folder(tmp_path / "in", files)
    done = run_example(tmp_path / "in", tmp_path / "out", options, "--workers", "2",
                       "--blocksize", blocksize)
    statuses = []
    for name in files:
        status, expected = converter_output(converter, tmp_path / "in" / name, options)
        assert status in (0, 1), name
        statuses.append(status)
        assert (tmp_path / "out" / name).read_bytes() == expected, name
    assert done.returncode == max(statuses), done.stderr


# distributed's event loop on Debian's tornado, in this process only
@pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")
def test_runs_on_a_given_scheduler(converter, tmp_path):
    from dask.distributed import LocalCluster

    write_folder(tmp_path / "in", FIELD_COLUMNS_FOLDER)
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster:
        done = run_example(tmp_path / "in", tmp_path / "out", [], "--scheduler",
                           cluster.scheduler_address)
    assert done.returncode == 0, done.stderr
    for name in FIELD_COLUMNS_FOLDER:
        _, expected = converter_output(converter, tmp_path / "in" / name, [])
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
    status, _ = converter_output(converter, tmp_path / "in" / "a.csv", options)
    assert status == 2 and done.returncode == 2
    assert message in done.stderr


def test_a_column_of_the_reference_model_is_refused_not_ignored(tmp_path):
    write_folder(tmp_path / "in", {"a.csv": "from,value,to,Gas\nrh-water,50,ppmv,helium\n"})
    done = run_example(tmp_path / "in", tmp_path / "out", [], "--workers", "2")
    assert done.returncode == 2
    assert "the column 'gas' is a field of the reference model" in done.stderr
    assert not (tmp_path / "out").exists()
