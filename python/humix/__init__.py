"""Humix: humidity conversions on the calculation core of the Humix calculator.

humix.convert
    The reference model (WMO-No. 8's definitions with today's saturation formulations, the
    enhancement factor, carrier gases): float64 numbers, NaN where a conversion fails.
humix.uncertainty
    The uncertainty of a reference conversion: its first-order budget (the GUM) with exact
    sensitivity coefficients, and its Monte Carlo check.
humix.classic.convert
    The classic model, the window's and the converter's engine bit for bit: returns the
    converter's text for scalar arguments, float64 arrays for NumPy arrays and pandas Series.
humix.ConversionError, humix.ConversionWarning
    A conversion that gives no result, with the reason; a number that comes with a warning.

Array calls broadcast their arguments, release the GIL and split large arrays over every core.
"""

from ._extension import load as _load_extension

_load_extension()

from . import classic, reference  # noqa: E402 (after the extension, or its message)
from ._errors import ConversionError, ConversionWarning
from ._version import __version__
from ._uncertainty import MonteCarlo, Uncertainty, uncertainty
from .reference import convert

# Shown as the package's own names (humix.ConversionError) in tracebacks and reprs.
ConversionError.__module__ = ConversionWarning.__module__ = __name__

__all__ = ["convert", "uncertainty", "Uncertainty", "MonteCarlo", "classic", "reference",
           "ConversionError", "ConversionWarning", "__version__"]
