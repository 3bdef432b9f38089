"""Humix: humidity conversions on the calculation core of the Humix calculator.

humix.classic.convert
    The classic model, the window's and the converter's engine bit for bit: returns the
    converter's text for scalar arguments, float64 arrays for NumPy arrays and pandas Series.
humix.ConversionError
    A conversion that gives no result, with the reason.

Array calls broadcast their arguments, release the GIL and split large arrays over every core.
"""

from . import classic
from ._errors import ConversionError
from ._version import __version__

__all__ = ["classic", "ConversionError", "__version__"]
