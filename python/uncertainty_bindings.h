// The uncertainty functions of the extension module: the first-order budget of a reference
// conversion (with its Monte Carlo check) for one set of fields, and over arrays.
#pragma once

#include <pybind11/pybind11.h>

namespace humix::python {

// Adds uncertainty_budget and uncertainty_array to the module.
void BindUncertainty(pybind11::module_& module);

}  // namespace humix::python
