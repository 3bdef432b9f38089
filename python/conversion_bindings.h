// The conversion functions of the extension module: the converter's field conversion for one set
// of fields (the converter's text and what it says) and over arrays (numbers and status codes).
#pragma once

#include <pybind11/pybind11.h>

namespace humix::python {

// Adds convert_fields and convert_fields_array to the module.
void BindConversion(pybind11::module_& module);

}  // namespace humix::python
