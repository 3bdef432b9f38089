from typing import Iterable, List, Tuple

from . import classic as classic
from . import reference as reference
from .reference import convert as convert

__version__: str

class ConversionError(ValueError):
    errors: List[Tuple[str, str]]
    def __init__(self, message: str, errors: Iterable[Tuple[str, str]] = ...) -> None: ...

class ConversionWarning(UserWarning): ...
