from . import classic as classic

__version__: str

class ConversionError(ValueError): ...
