// The classic model's functions of the extension module: the converter's field conversion for
// one set of fields (the text) and over arrays (numbers and statuses).
#pragma once

#include <pybind11/pybind11.h>

namespace humix::python {

// Adds classic_convert and classic_convert_array to the module.
void BindClassic(pybind11::module_& module);

}  // namespace humix::python
