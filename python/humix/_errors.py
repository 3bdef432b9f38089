"""The exception and the warning of the package."""


class ConversionError(ValueError):
    """A conversion that gives no result, with the reason.

    Raised by :func:`humix.classic.convert` for a field that does not read, and by
    :func:`humix.convert` with ``errors="raise"`` for a field that does not read or a
    conversion that fails (the reason is the message, e.g. ``"mole fraction of 1 or more"``).

    errors lists (argument name, message) for each field that does not read, in argument order;
    it is empty for a conversion that fails.
    """

    def __init__(self, message, errors=()):
        super().__init__(message)
        self.errors = list(errors)


class ConversionWarning(UserWarning):
    """A reference conversion whose number comes with a warning: a formulation used outside its
    range of validity, or a state supersaturated at the output (rh above 100 %)."""
