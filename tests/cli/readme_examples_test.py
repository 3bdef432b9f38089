"""The converter's examples in the README run as shown: the single conversions give the results
in their comments, and the logger's export gives the notes and the file shown."""

import os
import pathlib
import re
import shlex
import subprocess

import pytest

CONVERTER = os.environ["HUMIX_CONVERT"]
README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def section(title):
    text = README.read_text(encoding="utf-8")
    start = text.index(title)
    end = text.find("\n#", start + len(title))
    return text[start:end if end >= 0 else len(text)]


def run(command, cwd):
    env = dict(os.environ, PATH=os.path.dirname(CONVERTER) + os.pathsep + os.environ["PATH"])
    return subprocess.run(["bash", "-c", command], cwd=cwd, env=env, capture_output=True,
                          text=True, check=False)


def single_examples():
    text = section("## The command-line converter") + section("### The reference model")
    lines = [line.strip() for line in text.splitlines()
             if line.startswith("    humix-convert ") and "#" in line]
    return [pytest.param(line, id=line.split("#")[0].strip()) for line in lines]


@pytest.mark.parametrize("line", single_examples())
def test_single_conversion_gives_the_commented_results(line, tmp_path):
    command, comment = line.split("#", 1)
    expected = re.findall(r"-?[0-9]+\.[0-9]+", comment.split("(")[0])
    result = run(command, tmp_path)
    assert result.returncode == 0, result.stderr
    assert result.stdout.split() == expected


def test_logger_export_in_one_command(tmp_path):
    block = [line[4:] for line in section("### A logger's export").splitlines()
             if line.startswith("    ")]
    # "$ command" lines, continued by a trailing backslash, each followed by what it prints.
    steps = []
    for line in block:
        if line.startswith("$ "):
            steps.append([line[2:], []])
        elif steps and steps[-1][0].endswith("\\"):
            steps[-1][0] = steps[-1][0][:-1] + " " + line.strip()
        else:
            steps[-1][1].append(line)
    (cat_log, log_lines), (convert, notes), (cat_dew, dew_lines) = steps
    assert cat_log == "cat log.csv" and cat_dew == "cat dew.csv"
    assert shlex.split(convert)[0] == "humix-convert"
    (tmp_path / "log.csv").write_text("\n".join(log_lines) + "\n", encoding="utf-8")
    result = run(convert, tmp_path)
    assert result.returncode == 0, result.stderr
    assert result.stdout == ""
    assert result.stderr.splitlines() == notes
    assert (tmp_path / "dew.csv").read_text(encoding="utf-8").splitlines() == dew_lines


def test_uncertainty_example_prints_what_is_shown(tmp_path):
    block = [line[4:] if line.startswith("    ") else line
             for line in section("### The uncertainty of a conversion").splitlines()]
    start = next(i for i, line in enumerate(block) if line.startswith("$ "))
    command = block[start][2:]
    rest = block[start + 1:]
    while command.endswith("\\"):
        command = command[:-1] + " " + rest.pop(0).strip()
    # What it prints runs to the first line of prose after the block.
    end = next(i for i, line in enumerate(rest) if line.startswith("The formulation"))
    shown = "\n".join(rest[:end]).strip("\n") + "\n"
    result = run(command, tmp_path)
    assert result.returncode == 0, result.stderr
    assert result.stdout == shown
