from typing import Any, Literal, Tuple, Union, overload

import numpy as np
import numpy.typing as npt

Field = Union[str, int, float]
ArrayField = Union[Field, npt.ArrayLike]

MEASURES: Tuple[str, ...]
PRESSURE_UNITS: Tuple[str, ...]
FORMULAS: Tuple[str, ...]

@overload
def convert(from_: Field, value: Field, to: Field, *, t_in: Field = ..., t_out: Field = ...,
            p_in: Field = ..., p_in_unit: Field = ..., p_out: Field = ...,
            p_out_unit: Field = ..., formula: Field = ..., status: Literal[False] = ...,
            text: bool = ..., threads: int | None = ...) -> str: ...
@overload
def convert(from_: ArrayField, value: ArrayField, to: ArrayField, *, t_in: ArrayField = ...,
            t_out: ArrayField = ..., p_in: ArrayField = ..., p_in_unit: ArrayField = ...,
            p_out: ArrayField = ..., p_out_unit: ArrayField = ..., formula: ArrayField = ...,
            status: Literal[False] = ..., text: bool = ..., threads: int | None = ...
            ) -> npt.NDArray[Any]: ...
@overload
def convert(from_: ArrayField, value: ArrayField, to: ArrayField, *, t_in: ArrayField = ...,
            t_out: ArrayField = ..., p_in: ArrayField = ..., p_in_unit: ArrayField = ...,
            p_out: ArrayField = ..., p_out_unit: ArrayField = ..., formula: ArrayField = ...,
            status: Literal[True], text: bool = ..., threads: int | None = ...
            ) -> Tuple[npt.NDArray[Any], npt.NDArray[np.str_]]: ...
