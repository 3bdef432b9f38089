// The extension module humix._core: the engines' entry points that the package's Python layer
// wraps. Every function here takes its arguments in the forms the Python layer prepares
// (broadcast, flattened arrays) and is documented for users in the Python layer.
#include <pybind11/pybind11.h>

#include "python/conversion_bindings.h"
#include "python/uncertainty_bindings.h"

PYBIND11_MODULE(_core, module) {
  module.doc() = "The compiled core of the humix package; use humix and humix.classic instead.";
  humix::python::BindConversion(module);
  humix::python::BindUncertainty(module);
}
