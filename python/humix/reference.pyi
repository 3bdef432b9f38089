from typing import Any, Dict, Literal, Tuple, Union, overload

import numpy as np
import numpy.typing as npt

Field = Union[str, int, float]
ArrayField = Union[Field, npt.ArrayLike]
Errors = Literal["nan", "raise"]

MEASURES: Dict[str, str]
FORMULATIONS: Tuple[str, ...]
ENHANCEMENTS: Tuple[str, ...]
PRESSURE_UNITS: Tuple[str, ...]
TEMPERATURE_UNITS: Tuple[str, ...]
BULBS: Tuple[str, ...]
GASES: Tuple[str, ...]

@overload
def convert(value: Field, from_: Field, to: Field, *, t_in: Field | None = ...,
            t_out: Field | None = ..., p_in: Field | None = ..., p_in_unit: Field | None = ...,
            p_out: Field | None = ..., p_out_unit: Field | None = ...,
            formula: Field | None = ..., enhancement: Field | None = ..., gas: Field | None = ...,
            t_unit: Field | None = ..., pv_unit: Field | None = ...,
            psychrometer_coefficient: Field | None = ..., bulb: Field | None = ...,
            digits: Field | None = ..., errors: Errors = ..., status: Literal[False] = ...,
            text: Literal[False] = ..., threads: int | None = ...) -> float: ...
@overload
def convert(value: ArrayField, from_: ArrayField, to: ArrayField, *,
            t_in: ArrayField | None = ..., t_out: ArrayField | None = ...,
            p_in: ArrayField | None = ..., p_in_unit: ArrayField | None = ...,
            p_out: ArrayField | None = ..., p_out_unit: ArrayField | None = ...,
            formula: ArrayField | None = ..., enhancement: ArrayField | None = ...,
            gas: ArrayField | None = ..., t_unit: ArrayField | None = ...,
            pv_unit: ArrayField | None = ..., psychrometer_coefficient: ArrayField | None = ...,
            bulb: ArrayField | None = ..., digits: ArrayField | None = ..., errors: Errors = ...,
            status: bool = ..., text: bool = ..., threads: int | None = ...) -> Any: ...
