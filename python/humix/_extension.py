"""The extension module humix._core, loaded with a message that names both interpreters when it
was built for another one."""

import platform
import sys
import sysconfig

from ._version import BUILT_FOR_ABI, BUILT_FOR_PYTHON


def load():
    """Imports humix._core. Raises ImportError naming the interpreter that the extension was
    built for and this one when their ABI tags differ (the import system then finds no
    extension of this interpreter's tag); any other failure to import it as it came."""
    try:
        from . import _core
    except ImportError as error:
        running = sysconfig.get_config_var("SOABI")
        if running == BUILT_FOR_ABI:
            raise
        raise ImportError(
            f"humix's extension was built for {BUILT_FOR_PYTHON}, ABI {BUILT_FOR_ABI}, but this "
            f"is {platform.python_implementation()} {platform.python_version()} "
            f"({sys.executable}), ABI {running}: install humix for this interpreter "
            "(pip install . in the source tree), or run the one it was built for") from error
    return _core
