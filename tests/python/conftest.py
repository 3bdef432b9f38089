"""Shared fixtures of the package's tests: the converter of the same build, run as a process."""

import os
import signal
import subprocess
import sys
import threading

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
        """The converter's printed text for fields given as {option name: text}, the window's
        texts for a result without a number as the classic model's text gives them."""
        args = ["--result-texts"]
        for name, text in fields.items():
            args.append(f"--{name}={text}")
        done = self.run(*args)
        return done.returncode, done.stdout.rstrip("\n"), done.stderr


@pytest.fixture(scope="session")
def converter():
    return Converter(converter_path())


class Interrupted(Exception):
    """Raised by the SIGINT handler of interrupt_inside."""


def interrupt_inside(compiled_name, call):
    """Runs call() while another thread, once this thread is inside the compiled function
    compiled_name (its profile hook has seen "c_call"), sends SIGINT, whose handler raises
    Interrupted. A handshake without a clock: the other thread runs Python code, so it needs
    the GIL, and a call that held it would run to its end first. Returns (whether the signal was
    sent, the profile events of compiled_name); call's exception (Interrupted) goes on."""
    inside = threading.Event()
    interrupted = threading.Event()
    events = []

    def profile(frame, event, argument):
        if getattr(argument, "__name__", "") == compiled_name:
            events.append(event)
            if event == "c_call":
                inside.set()

    def interrupt():
        inside.wait()
        interrupted.set()
        os.kill(os.getpid(), signal.SIGINT)

    def handler(signum, frame):
        raise Interrupted

    previous = signal.signal(signal.SIGINT, handler)
    other = threading.Thread(target=interrupt)
    other.start()
    sys.setprofile(profile)
    try:
        call()
    finally:
        sys.setprofile(None)
        inside.set()
        other.join()
        signal.signal(signal.SIGINT, previous)
    return interrupted.is_set(), events
