"""The arguments of a call as the compiled core takes them: scalars, and arrays broadcast
together (pandas Series aligned by their index first), with the shape, index and mask of its
results.

The work per element is done by the compiled core; this module runs once per call.
"""

import decimal
import functools
import sys

import numpy as np

# The names of the statuses of an array call, by the core's status code.
STATUS_NAMES = np.array(["ok", "out-of-range", "error", "bad-value"])
# The largest int64, beyond which a uint64 is passed as a Python int.
_INT64_MAX = np.iinfo(np.int64).max


def _series_type():
    pandas = sys.modules.get("pandas")
    return pandas.Series if pandas is not None else None


def is_array(x):
    """Whether x asks for the array form: a NumPy array, a pandas Series, a list or a tuple."""
    series = _series_type()
    return isinstance(x, (np.ndarray, list, tuple)) or (series is not None and isinstance(x, series))


def _refused(x):
    """The TypeError of an argument that is neither a number nor a text."""
    if isinstance(x, (bytes, np.bytes_)):
        return TypeError(f"{x!r} is bytes, which have no text encoding of their own: decode "
                         "them (x.decode()) to give a text")
    return TypeError(f"{x!r} is not a number: a field takes a number or a text, not True or "
                     "False")


def scalar(x):
    """A scalar argument as a Python str, int or float (NumPy scalars unwrapped, a Decimal as
    its text); raises TypeError for True and False and for bytes."""
    if isinstance(x, (bool, np.bool_, bytes, np.bytes_)):
        raise _refused(x)
    if isinstance(x, np.generic):
        x = x.item()
    if isinstance(x, decimal.Decimal):
        return str(x)
    return x


def _object_elements(flat):
    """An object array's elements as the core takes them: Decimals as their texts; raises
    TypeError for True, False and bytes."""
    out = np.empty(flat.shape, dtype=object)
    for i, x in enumerate(flat):
        out[i] = scalar(x) if isinstance(x, (bool, np.bool_, bytes, np.bytes_, decimal.Decimal)) \
            else x
    return out


def _flat_field(a, shape):
    """One array argument broadcast to shape and flattened, as the core takes it."""
    flat = np.broadcast_to(a, shape).reshape(-1)
    kind = flat.dtype.kind
    if kind == "f":
        return np.ascontiguousarray(flat, dtype=np.float64)
    if kind == "u" and flat.size and flat.dtype.itemsize == 8 and flat.max() > _INT64_MAX:
        return flat.astype(object)  # Python ints: the numbers they are, not int64's wrap
    if kind in "iu":
        return np.ascontiguousarray(flat, dtype=np.int64)
    if kind == "U":
        return flat.astype(object)
    if kind == "O":
        return _object_elements(flat)
    if kind in "bS":
        raise _refused(flat[0] if flat.size else (True if kind == "b" else b""))
    raise TypeError(f"an argument of dtype {flat.dtype} is neither numbers nor texts")


def _aligned(arguments, series):
    """The arguments with every pandas Series aligned on the union of their indexes, as pandas
    arithmetic aligns them (a label missing from a Series gives NaN there), and that index."""
    indexes = [x.index for x in arguments if isinstance(x, series)]
    if not indexes:
        return arguments, None
    index = indexes[0]
    if not all(other.equals(index) for other in indexes[1:]):
        index = functools.reduce(lambda a, b: a.union(b), indexes)
    aligned = [x.reindex(index) if isinstance(x, series) and not x.index.equals(index) else x
               for x in arguments]
    return aligned, index


class Broadcast:
    """The arguments of one array call, broadcast together.

    shape is the broadcast shape, count its number of elements, fields the arguments as the
    core takes them (a scalar, or a flat array of count elements), index the index of the
    pandas Series among the arguments, aligned (None if there is none), mask the elements
    that a NumPy masked array masks (None if no argument is one).
    """

    def __init__(self, arguments):
        series = _series_type()
        arguments, self.index = _aligned(list(arguments), series) if series else (arguments, None)
        arrays = []
        masks = []
        for x in arguments:
            if series is not None and isinstance(x, series):
                x = x.to_numpy()
            if isinstance(x, np.ma.MaskedArray):
                masks.append(np.ma.getmaskarray(x))
                x = x.filled(np.nan) if x.dtype.kind == "f" else x.data
            elif isinstance(x, (list, tuple)):
                for element in np.asarray(x, dtype=object).flat:
                    if isinstance(element, (bool, np.bool_, bytes, np.bytes_)):
                        raise _refused(element)
                x = np.asarray(x)
            elif is_array(x):
                x = np.asarray(x)
            arrays.append(x)
        self.shape = np.broadcast_shapes(*(np.shape(x) for x in arrays if isinstance(x, np.ndarray)))
        self.count = int(np.prod(self.shape, dtype=np.int64))
        self.mask = None
        if masks:
            self.mask = np.zeros(self.shape, dtype=bool)
            for mask in masks:
                self.mask |= np.broadcast_to(mask, self.shape)
        self.fields = [
            _flat_field(x, self.shape) if isinstance(x, np.ndarray) and x.ndim > 0
            else scalar(x[()] if isinstance(x, np.ndarray) else x)
            for x in arrays
        ]

    def result(self, flat, name=None):
        """A flat result in the call's shape: a Series with the aligned index when a Series
        argument came, a masked array when a masked array came, otherwise an array of the
        broadcast shape."""
        shaped = flat.reshape(self.shape)
        if self.mask is not None:
            shaped = np.ma.MaskedArray(shaped, mask=self.mask)
            if shaped.dtype.kind == "f":
                shaped.data[self.mask] = np.nan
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
