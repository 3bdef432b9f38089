"""A logger's export converted by one humix-convert command, read back as a spreadsheet reads
CSV (Python's csv module, independent of the converter's own reader and writer): every result
cell is empty or a number with the chosen decimal separator, and the status column agrees."""

import csv
import os
import re
import subprocess

import pytest

CONVERTER = os.environ["HUMIX_CONVERT"]
HEADER = ["Timestamp", "Temperature, °C", "RH, %"]
ROWS = 10_000
BAD_LINE = 5_002  # the line of the one row whose humidity does not read


def logger_rows():
    """Timestamps, temperatures and humidities as a logger writes them, with "," in numbers.
    Every 997th humidity is 0 (no vapour: a dew point out of range); one humidity is a dash."""
    rows = []
    for i in range(ROWS):
        temperature = -30 + (i * 37 % 700) / 10
        humidity = 0 if i % 997 == 0 else 5 + (i * 53 % 950) / 10
        rows.append([f"2026-12-01 {i // 60 % 24:02}:{i % 60:02}",
                     f"{temperature:.1f}".replace(".", ","),
                     f"{humidity:.1f}".replace(".", ",")])
    rows[BAD_LINE - 2][2] = "—"
    return rows


def convert(tmp_path, delimiter, decimal):
    source = tmp_path / "log.csv"
    with open(source, "w", newline="", encoding="utf-8") as file:
        writer = csv.writer(file, delimiter=delimiter, lineterminator="\n")
        writer.writerow(HEADER)
        writer.writerows(logger_rows())
    target = tmp_path / "dew.csv"
    run = subprocess.run(
        [CONVERTER, "--batch", "--input", str(source), "--output", str(target),
         "--delimiter", delimiter, "--decimal", decimal, "--from", "rh-water",
         "--to", "dew-point,mass-ratio", "--column", "value=RH, %",
         "--column", "t-in=Temperature, °C"],
        capture_output=True, text=True, check=False)
    with open(target, newline="", encoding="utf-8") as file:
        return run, list(csv.reader(file, delimiter=delimiter))


@pytest.mark.parametrize("delimiter, decimal", [(";", ","), (",", ","), ("\t", ",")],
                         ids=["semicolon-comma", "comma-comma", "tab-comma"])
def test_result_cells_are_numbers_or_empty(tmp_path, delimiter, decimal):
    run, table = convert(tmp_path, delimiter, decimal)
    assert run.returncode == 1, run.stderr  # the one bad row
    assert f"humix-convert: line {BAD_LINE}, column 'RH, %' (value): '—'" in run.stderr
    assert table[0] == HEADER + ["dew-point", "mass-ratio", "status"]
    assert len(table) == ROWS + 1
    number = re.compile(r"-?[0-9]+(" + re.escape(decimal) + r"[0-9]+)?(E-?[0-9]+)?")
    statuses = {}
    for line, (row, source) in enumerate(zip(table[1:], logger_rows()), start=2):
        assert row[:3] == source, f"line {line}: the cells as read"
        dew, ratio, status = row[3:]
        for cell in (dew, ratio):
            assert cell == "" or number.fullmatch(cell), f"line {line}: {cell!r}"
            if cell:
                float(cell.replace(decimal, "."))
        expected = {"ok": (True, True), "out-of-range:dew-point": (False, True),
                    "bad-row": (False, False)}
        assert status in expected, f"line {line}: status {status!r}"
        assert (dew != "", ratio != "") == expected[status], f"line {line}: {row}"
        statuses[status] = statuses.get(status, 0) + 1
    dry = len(range(0, ROWS, 997))
    assert statuses == {"ok": ROWS - dry - 1, "out-of-range:dew-point": dry, "bad-row": 1}


def test_decimal_comma_changes_only_the_separator(tmp_path):
    _, comma = convert(tmp_path, ";", ",")
    _, point = convert(tmp_path, ";", ".")
    assert [[cell.replace(",", ".") for cell in row[3:]] for row in comma] == \
        [row[3:] for row in point]
