// The converter's batch in blocks for the extension module: the rows of one file converted
// block by block, as humix-convert --batch converts them, for humix.dask.
#pragma once

#include <pybind11/pybind11.h>

namespace humix::python {

// Adds the class BatchBlocks to the module.
void BindBatch(pybind11::module_& module);

}  // namespace humix::python
