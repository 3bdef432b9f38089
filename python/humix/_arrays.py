"""Broadcasting of the arguments of an array call, and the shape of its results.

The work per element is done by the compiled core; this module runs once per call.
"""

import sys

import numpy as np

# The names of the statuses of an array call, by the core's status code.
STATUS_NAMES = np.array(["ok", "out-of-range", "error", "bad-value"])


def _series_type():
    pandas = sys.modules.get("pandas")
    return pandas.Series if pandas is not None else None


def is_array(x):
    """Whether x asks for the array form: a NumPy array, a pandas Series, a list or a tuple."""
    series = _series_type()
    return isinstance(x, (np.ndarray, list, tuple)) or (series is not None and isinstance(x, series))


def scalar(x):
    """A scalar argument as a Python str, int or float (NumPy scalars unwrapped)."""
    if isinstance(x, np.generic):
        x = x.item()
    if isinstance(x, bytes):
        x = x.decode()
    return x


def _flat_field(a, shape):
    """One array argument broadcast to shape and flattened, as the core takes it."""
    flat = np.broadcast_to(a, shape).reshape(-1)
    kind = flat.dtype.kind
    if kind == "f":
        return np.ascontiguousarray(flat, dtype=np.float64)
    if kind in "iub":
        return np.ascontiguousarray(flat, dtype=np.int64)
    if kind == "U":
        return flat.astype(object)
    if kind == "S":
        return flat.astype(str).astype(object)
    if kind == "O":
        return np.ascontiguousarray(flat)
    raise TypeError(f"an argument of dtype {flat.dtype} is neither numbers nor texts")


class Broadcast:
    """The arguments of one array call, broadcast together.

    shape is the broadcast shape, count its number of elements, fields the arguments as the
    core takes them (a scalar, or a flat array of count elements), index the index of the
    first pandas Series among the arguments (None if there is none).
    """

    def __init__(self, arguments):
        series = _series_type()
        self.index = None
        arrays = []
        for x in arguments:
            if series is not None and isinstance(x, series):
                if self.index is None:
                    self.index = x.index
                x = x.to_numpy()
            if is_array(x):
                x = np.asarray(x)
            arrays.append(x)
        self.shape = np.broadcast_shapes(*(np.shape(x) for x in arrays if isinstance(x, np.ndarray)))
        self.count = int(np.prod(self.shape, dtype=np.int64))
        self.fields = [
            _flat_field(x, self.shape) if isinstance(x, np.ndarray) and x.ndim > 0
            else scalar(x[()] if isinstance(x, np.ndarray) else x)
            for x in arrays
        ]

    def result(self, flat, name=None):
        """A flat result in the call's shape: a Series with the index of the first Series
        argument when there is one, otherwise an array of the broadcast shape."""
        shaped = flat.reshape(self.shape)
        if self.index is not None and shaped.ndim == 1:
            return sys.modules["pandas"].Series(shaped, index=self.index, name=name)
        return shaped

    def statuses(self, codes):
        """The status names of the core's status codes, in the call's shape."""
        return self.result(STATUS_NAMES[codes], name="status")


def thread_count(threads):
    """The core's thread argument: None for every logical CPU, otherwise a positive count."""
    if threads is None:
        return 0
    threads = int(threads)
    if threads < 1:
        raise ValueError("threads must be a positive number, or None for every core")
    return threads
