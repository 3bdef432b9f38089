from typing import Any, Dict, Iterable, List, Optional, TextIO, Tuple, Union

from ._core import BatchError as BatchError

OPTIONS: Tuple[str, ...]
FLAGS: Tuple[str, ...]

_Option = Union[str, int, float, bool, List[str], Tuple[str, ...], None]

def batch_options(delimiter: str = ..., columns: Optional[Dict[str, str]] = ...,
                  **options: _Option) -> Tuple[str, ...]: ...
def convert(frame: Any, *, text: bool = ..., messages: bool = ...,
            columns: Optional[Dict[str, str]] = ..., **options: _Option) -> Any: ...

class FileOutcome:
    path: str
    output: Optional[str]
    status: int
    bad_rows: int
    messages: str
    def __init__(self, path: str, output: Optional[str], status: int, bad_rows: int,
                 messages: str) -> None: ...

def convert_files(paths: Iterable[Any], output_dir: str, *, client: Any = ...,
                  blocksize: int = ..., delimiter: str = ...,
                  columns: Optional[Dict[str, str]] = ..., report: Optional[TextIO] = ...,
                  **options: _Option) -> List[FileOutcome]: ...
