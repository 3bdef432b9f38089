"""The type stubs for editors: they agree with the package as it runs (mypy's stubtest), and a
typical use of the package type-checks against them."""

import os
import re
import subprocess
import sys

import humix

# The folder that holds the package under test, with its stubs.
PACKAGE_FOLDER = os.path.dirname(os.path.dirname(os.path.abspath(humix.__file__)))

USE = '''
import numpy as np
import humix
from humix import classic

text: str = classic.convert("50", "rh-water", "dew-point", formula="wmo")
values, status = classic.convert(np.array([50.0]), "rh-water", "dew-point", status=True)
number: float = humix.convert(50, "rh-water", "dew-point", t_unit="k")
numbers = humix.convert(np.array([50.0]), "rh-water", "dew-point", errors="raise", threads=2)
budget = humix.uncertainty(50, "rh-water", "dew-point", u_value=1.0, monte_carlo=1000)
u: float = budget.u
if budget.monte_carlo is not None:
    agrees: bool = budget.monte_carlo.agrees
try:
    humix.convert("x", "rh-water", "dew-point", errors="raise")
except humix.ConversionError as error:
    reasons = error.errors
'''


def mypy(tmp_path, *arguments):
    """Runs a mypy module in tmp_path, where it keeps its cache."""
    environment = dict(os.environ, MYPYPATH=PACKAGE_FOLDER, PYTHONPATH=PACKAGE_FOLDER)
    return subprocess.run([sys.executable, "-m", *arguments], cwd=tmp_path, env=environment,
                          capture_output=True, text=True, check=False)


def test_stubs_agree_with_the_package(tmp_path):
    done = mypy(tmp_path, "mypy.stubtest", "humix", "--ignore-missing-stub")
    assert done.returncode == 0, done.stdout + done.stderr
    # the package's modules were found and compared, not skipped for want of stubs
    assert int(re.search(r"no issues found in (\d+) modules", done.stdout).group(1)) > 1


def test_typical_use_type_checks(tmp_path):
    (tmp_path / "use.py").write_text(USE, encoding="utf-8")
    done = mypy(tmp_path, "mypy", "--ignore-missing-imports", "use.py")
    assert done.returncode == 0, done.stdout + done.stderr
