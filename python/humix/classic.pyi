from typing import Any, Literal, Tuple, Union, overload

import numpy as np
import numpy.typing as npt

_Field = Union[str, int, float]
_ArrayField = Union[_Field, npt.ArrayLike]

MEASURES: Tuple[str, ...]
PRESSURE_UNITS: Tuple[str, ...]
FORMULAS: Tuple[str, ...]

# Scalars give the text; the array overload below also accepts scalars, hence the overlap.
@overload
def convert(value: _Field, from_: _Field, to: _Field, *, t_in: _Field = ..., t_out: _Field | None = ...,  # type: ignore[misc]
            p_in: _Field = ..., p_in_unit: _Field = ..., p_out: _Field | None = ...,
            p_out_unit: _Field | None = ..., formula: _Field = ..., status: Literal[False] = ...,
            text: bool = ..., threads: int | None = ...) -> str: ...
@overload
def convert(value: _ArrayField, from_: _ArrayField, to: _ArrayField, *, t_in: _ArrayField = ...,
            t_out: _ArrayField | None = ..., p_in: _ArrayField = ..., p_in_unit: _ArrayField = ...,
            p_out: _ArrayField | None = ..., p_out_unit: _ArrayField | None = ..., formula: _ArrayField = ...,
            status: Literal[False] = ..., text: bool = ..., threads: int | None = ...
            ) -> npt.NDArray[Any]: ...
@overload
def convert(value: _ArrayField, from_: _ArrayField, to: _ArrayField, *, t_in: _ArrayField = ...,
            t_out: _ArrayField | None = ..., p_in: _ArrayField = ..., p_in_unit: _ArrayField = ...,
            p_out: _ArrayField | None = ..., p_out_unit: _ArrayField | None = ..., formula: _ArrayField = ...,
            status: Literal[True], text: bool = ..., threads: int | None = ...
            ) -> Tuple[npt.NDArray[Any], npt.NDArray[np.str_]]: ...
