"""Shared fixtures of the package's tests: the converter of the same build, run as a process."""

import os
import subprocess

import pytest


def converter_path():
    path = os.environ.get("HUMIX_CONVERT")
    if not path:
        pytest.fail("HUMIX_CONVERT must name the humix-convert of the build under test")
    return path


class Converter:
    """humix-convert run on one set of options: its exit status, output and error text."""

    def __init__(self, path):
        self.path = path

    def run(self, *args, input_text=None):
        return subprocess.run([self.path, *args], input=input_text, capture_output=True,
                              text=True, check=False)

    def single(self, fields):
        """The converter's printed text for fields given as {option name: text}."""
        args = []
        for name, text in fields.items():
            args.append(f"--{name}={text}")
        done = self.run(*args)
        return done.returncode, done.stdout.rstrip("\n"), done.stderr


@pytest.fixture(scope="session")
def converter():
    return Converter(converter_path())
