from typing import Iterable, List, Tuple

from . import classic as classic

__version__: str

class ConversionError(ValueError):
    errors: List[Tuple[str, str]]
    def __init__(self, message: str, errors: Iterable[Tuple[str, str]] = ...) -> None: ...
