from typing import List, Sequence, Tuple, Union

import numpy as np
import numpy.typing as npt

_Field = Union[str, int, float, npt.NDArray[np.float64], npt.NDArray[np.int64],
               npt.NDArray[np.object_]]

def classic_convert(fields: Sequence[Union[str, int, float]]
                    ) -> Tuple[str, List[Tuple[int, str]]]: ...
def classic_convert_array(fields: Sequence[_Field], count: int, threads: int
                          ) -> Tuple[npt.NDArray[np.float64], npt.NDArray[np.uint8]]: ...
