// The fields of an array call as the extension receives them: for each field one text for every
// element, or one number or text per element.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/numbers.h"

namespace humix::python {

namespace py = pybind11;

using conversion::TNumberBuffer;

// The text of a scalar Python argument: a str as it stands (UTF-8), an int in decimal, a float
// by conversion::ExactNumberText. Throws py::type_error for anything else. The GIL must be held.
std::string ObjectText(py::handle object);

// One field of an array call over count elements.
class TFieldArgument {
 public:
  // From what the package's Python layer passes: a str or a Python number (the same for every
  // element), or a one-dimensional array of count elements of dtype float64, int64 or object
  // (each element a str, int or float, or a NumPy integer or floating-point scalar; anything
  // else, None included, reads as an empty text).
  // Throws py::type_error or py::value_error for anything else. The GIL must be held; the
  // argument keeps the array alive and may be read without the GIL afterwards, but must be
  // destroyed with the GIL held.
  TFieldArgument(py::handle object, std::size_t count);

  // Whether the field holds doubles: a float64 array or a Python float (an int keeps its exact
  // decimal text, which an extended number holds and a double may not).
  bool HoldsDoubles() const { return kind_ == TKind::fkDoubles || scalarIsFloat_; }
  // Element i as a double (a field that holds doubles only).
  double Number(std::size_t i) const {
    return kind_ == TKind::fkScalar ? scalarNumber_ : doubles_[i];
  }
  // Whether every element is the same text (a scalar argument).
  bool IsScalar() const { return kind_ == TKind::fkScalar; }

  // The text of element i. A number's text is made in buffer, which must outlive the view.
  std::string_view Text(std::size_t i, TNumberBuffer& buffer) const;

 private:
  enum class TKind : std::uint8_t { fkScalar, fkDoubles, fkInts, fkTexts };

  TKind kind_ = TKind::fkScalar;
  std::string scalar_;
  bool scalarIsFloat_ = false;  // a Python float, also held as scalarNumber_
  double scalarNumber_ = 0;
  py::array holder_;  // keeps a numeric array alive
  const double* doubles_ = nullptr;
  const std::int64_t* ints_ = nullptr;
  std::vector<std::string> texts_;
};

}  // namespace humix::python
