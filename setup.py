"""Builds the Python package humix for the interpreter that runs this build (pip install .,
pip wheel .), with the project's CMake.

The extension humix._core is the CMake target humix_python_core: CMake configures the project
for sys.executable with only the parts the extension needs (no window, no tests, no benchmarks),
builds the target and with it the package folder <cmake build>/python/humix, whose files are
copied into the wheel. What the build needs is what the project's build needs (scripts/deps):
g++, CMake, pybind11, CLI11, libcsv, Boost and the interpreter's headers. CMAKE_BUILD_PARALLEL_LEVEL
limits the build's parallel jobs.
"""

import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent
# setuptools' build folder; the project's own build folders are build/ and build-*/.
BUILD_BASE = "build-pip"


def project_version():
    """The project's version, from the top CMakeLists.txt."""
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(Humix VERSION ([0-9.]+)", text).group(1)


class CMakeExtension(Extension):
    """An extension that CMake builds: setuptools compiles no sources of its own."""

    def __init__(self, name, target):
        super().__init__(name, sources=[])
        self.target = target


class CMakeBuild(build_ext):
    """Configures and builds the CMake target of each extension, and copies the package folder
    that the build assembles into the package's place in the wheel."""

    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython3_EXECUTABLE={sys.executable}",
            "-DHUMIX_BUILD_UI=OFF", "-DHUMIX_BUILD_TESTS=OFF", "-DHUMIX_BUILD_BENCH=OFF",
        ]
        if shutil.which("ninja") and not (build / "CMakeCache.txt").exists():
            configure += ["-G", "Ninja"]
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", ext.target], check=True)
        package = build / "python" / "humix"
        target = pathlib.Path(self.get_ext_fullpath(ext.name)).parent
        target.mkdir(parents=True, exist_ok=True)
        for source in package.iterdir():
            shutil.copy2(source, target / source.name)


setup(
    version=project_version(),
    packages=["humix"],
    package_dir={"humix": "python/humix"},
    package_data={"humix": ["*.pyi", "py.typed"]},
    ext_modules=[CMakeExtension("humix._core", "humix_python_core")],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": BUILD_BASE}, "egg_info": {"egg_base": BUILD_BASE}},
    zip_safe=False,
)
