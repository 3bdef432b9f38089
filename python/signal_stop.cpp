#include "python/signal_stop.h"

#include <pybind11/pybind11.h>

namespace humix::python {

namespace py = pybind11;

std::function<bool()> SignalStop() {
  const py::module_ threading = py::module_::import("threading");
  if (!threading.attr("current_thread")().is(threading.attr("main_thread")())) return {};
  return [] {
    py::gil_scoped_acquire acquired;
    return PyErr_CheckSignals() != 0;
  };
}

void ThrowStopped() {
  throw py::error_already_set();
}

}  // namespace humix::python
