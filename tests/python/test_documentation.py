"""The examples of the README's Python section and of the docstrings run as shown (doctest)."""

import doctest
import pathlib
import warnings

import pytest

import humix

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def python_section():
    text = README.read_text(encoding="utf-8")
    start = text.index("## Python")
    end = text.find("\n## ", start + 1)
    return text[start:end if end >= 0 else len(text)]


def test_examples_print_what_the_readme_shows():
    test = doctest.DocTestParser().get_doctest(python_section(), {}, "README.md", str(README), 0)
    assert test.examples
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    with warnings.catch_warnings():
        warnings.simplefilter("error")  # no example may warn
        runner.run(test)
    assert runner.failures == 0, f"{runner.failures} README examples print something else"


@pytest.mark.parametrize("module", [
    pytest.param(humix.classic, id="classic"),
    pytest.param(humix.reference, id="reference"),
    pytest.param(humix._uncertainty, id="uncertainty"),
])
def test_docstring_examples_print_what_they_show(module):
    failures, tried = doctest.testmod(module, optionflags=doctest.NORMALIZE_WHITESPACE)
    assert tried > 0 and failures == 0
