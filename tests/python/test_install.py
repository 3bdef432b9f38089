"""The package as its users install it: pip install . from a copy of the source tree into a fresh
venv, pip wheel . with the interpreter's tags, that wheel into another venv, offline; and the
message of an extension built for another interpreter."""

import os
import pathlib
import shutil
import subprocess
import sys
import sysconfig


SOURCE = pathlib.Path(__file__).resolve().parents[2]
# A conversion and its result, run by each installed package outside the source tree.
CONVERT = ("import humix; print(humix.__file__); "
           "print(round(humix.convert(50, 'rh-water', 'dew-point'), 3))")


def source_copy(target):
    """The source tree as a clean clone has it: no build folders, no Git data."""
    ignored = shutil.ignore_patterns("build", "build-*", ".git", ".cache", "__pycache__",
                                     "node_modules", "*.egg-info")
    shutil.copytree(SOURCE, target, ignore=ignored)
    return target


def run(*command, cwd):
    # pip without the machine's configuration, without the network and without asking PyPI
    environment = dict(os.environ, PIP_CONFIG_FILE=os.devnull, PIP_NO_INDEX="1",
                       PIP_DISABLE_PIP_VERSION_CHECK="1", PYTHONNOUSERSITE="1")
    environment.pop("PYTHONPATH", None)
    done = subprocess.run([str(c) for c in command], cwd=cwd, env=environment,
                          capture_output=True, text=True, check=False, timeout=900)
    assert done.returncode == 0, done.stdout[-4000:] + done.stderr[-4000:]
    return done.stdout


def venv(folder):
    """A fresh venv of this interpreter that sees Debian's NumPy and pandas; its python."""
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(folder)],
                   check=True)
    return folder / "bin" / "python"


def wheel_tag():
    """The tag of a wheel built for this interpreter: cp311-cp311-linux_x86_64."""
    version = f"{sys.implementation.name[:2]}{sys.version_info.major}{sys.version_info.minor}"
    platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
    return f"{version}-{version}-{platform}"


def test_pip_install_and_the_wheel_convert_in_fresh_venvs(tmp_path):
    source = source_copy(tmp_path / "source")
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()

    installing = venv(tmp_path / "installing")
    run(installing, "-m", "pip", "install", "--no-build-isolation", "--no-index", source,
        cwd=elsewhere)
    printed = run(installing, "-c", CONVERT, cwd=elsewhere).split()
    assert printed[0].startswith(str(tmp_path / "installing")), "not the installed package"
    assert printed[1] == "9.276"

    run(installing, "-m", "pip", "wheel", "--no-build-isolation", "--no-index", "--no-deps",
        "--wheel-dir", tmp_path / "wheels", source, cwd=elsewhere)
    wheels = list((tmp_path / "wheels").glob("humix-*.whl"))
    import humix

    assert [w.name for w in wheels] == [f"humix-{humix.__version__}-{wheel_tag()}.whl"]

    other = venv(tmp_path / "other")
    run(other, "-m", "pip", "install", "--no-index", wheels[0], cwd=elsewhere)
    printed = run(other, "-c", CONVERT, cwd=elsewhere).split()
    assert printed[0].startswith(str(tmp_path / "other")) and printed[1] == "9.276"


def test_an_extension_built_for_another_interpreter_names_both(tmp_path):
    import humix

    package = tmp_path / "humix"
    shutil.copytree(pathlib.Path(humix.__file__).parent, package,
                    ignore=shutil.ignore_patterns("__pycache__"))
    # the same extension as if built for a Python 3.99: its file's tag and the recorded one
    built = next(package.glob("_core.*.so"))
    other_abi = "cpython-399-x86_64-linux-gnu"
    built.rename(package / f"_core.{other_abi}.so")
    version = package / "_version.py"
    text = version.read_text(encoding="utf-8")
    text = text.replace(humix._version.BUILT_FOR_ABI, other_abi)
    text = text.replace(humix._version.BUILT_FOR_PYTHON, "Python 3.99.0 (/opt/python3.99)")
    version.write_text(text, encoding="utf-8")
    done = subprocess.run([sys.executable, "-c", "import humix"], cwd=tmp_path,
                          env=dict(os.environ, PYTHONPATH=str(tmp_path)),
                          capture_output=True, text=True, check=False)
    assert done.returncode != 0
    message = done.stderr.strip().splitlines()[-1]
    assert message.startswith("ImportError: humix's extension was built for Python 3.99.0 "
                              "(/opt/python3.99), ABI cpython-399-x86_64-linux-gnu, but this is ")
    assert sys.executable in message and sysconfig.get_config_var("SOABI") in message
