from typing import Any, List, Sequence, Tuple, Union

import numpy as np
import numpy.typing as npt

_Scalar = Union[str, int, float]
_Field = Union[_Scalar, npt.NDArray[np.float64], npt.NDArray[np.int64], npt.NDArray[np.object_]]

def convert_fields(names: Sequence[str], fields: Sequence[_Scalar]
                   ) -> Tuple[str, List[Tuple[str, str]], int, float]: ...
def convert_fields_array(names: Sequence[str], fields: Sequence[_Field], count: int, threads: int,
                         texts: bool = ...) -> Tuple[npt.NDArray[Any], ...]: ...

def vocabulary() -> dict[str, Any]: ...
def closest_name(text: str, names: Sequence[str]) -> str | None: ...

class BatchError(ValueError): ...

# BatchBlocks (a pybind11 class, whose metaclass a stub cannot state): see humix.dask.
