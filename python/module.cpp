// The extension module humix._core: the engines' entry points that the package's Python layer
// wraps. Every function here takes its arguments in the forms the Python layer prepares
// (broadcast, flattened arrays) and is documented for users in the Python layer.
#include <pybind11/pybind11.h>

#include "calc/parse_decimal.h"
#include "python/batch_bindings.h"
#include "python/conversion_bindings.h"
#include "python/uncertainty_bindings.h"

PYBIND11_MODULE(_core, module) {
  module.doc() = "The compiled core of the humix package; use humix and humix.classic instead.";
  // Numbers are read in a "C" locale of their own, whatever Python's locale: without it the
  // package cannot read a number, so the import fails with the system's reason.
  try {
    humix::calc::PrepareNumberLocale();
  } catch (const humix::calc::TNumberLocaleError& error) {
    throw pybind11::import_error(error.what());
  }
  humix::python::BindConversion(module);
  humix::python::BindUncertainty(module);
  humix::python::BindBatch(module);
}
