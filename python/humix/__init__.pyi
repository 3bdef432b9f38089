from typing import Any, Dict, Iterable, List, Literal, Optional, Tuple, Union

import numpy.typing as npt

from . import classic as classic
from . import reference as reference
from .reference import convert as convert

__version__: str

class ConversionError(ValueError):
    errors: List[Tuple[str, str]]
    def __init__(self, message: str, errors: Iterable[Tuple[str, str]] = ...) -> None: ...

class ConversionWarning(UserWarning): ...

Field = Union[str, int, float]
ArrayField = Union[Field, npt.ArrayLike]

class MonteCarlo:
    trials: int
    failed: int
    mean: float
    sd: float
    low: float
    high: float
    gum_low: float
    gum_high: float
    tolerance: float
    agrees: bool

class Uncertainty:
    value: Any
    u: Any
    expanded: Any
    k: float
    sensitivity: Dict[str, Any]
    contribution: Dict[str, Any]
    share: Optional[Dict[str, float]]
    monte_carlo: Optional[MonteCarlo]
    status: Any

def uncertainty(value: ArrayField, from_: ArrayField, to: ArrayField, *,
                u_value: ArrayField = ..., u_t_in: ArrayField = ..., u_t_out: ArrayField = ...,
                u_p_in: ArrayField = ..., u_p_out: ArrayField = ..., u_formula: bool = ...,
                k: float = ..., monte_carlo: Optional[int] = ..., seed: int = ...,
                t_in: ArrayField | None = ..., t_out: ArrayField | None = ...,
                p_in: ArrayField | None = ..., p_in_unit: ArrayField | None = ...,
                p_out: ArrayField | None = ..., p_out_unit: ArrayField | None = ...,
                formula: ArrayField | None = ..., enhancement: ArrayField | None = ...,
                gas: ArrayField | None = ..., t_unit: ArrayField | None = ...,
                pv_unit: ArrayField | None = ..., psychrometer_coefficient: ArrayField | None = ...,
                bulb: ArrayField | None = ..., errors: Literal["nan", "raise"] = ...,
                threads: int | None = ...) -> Uncertainty: ...
