#include "python/field_arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace humix::python {
namespace {

// NumPy's scalar types of numbers, which an object array may hold beside Python's own.
struct TNumpyScalars {
  py::object Integer = py::module_::import("numpy").attr("integer");
  py::object Floating = py::module_::import("numpy").attr("floating");
};

// The text of one element of an object array: a str, an int or a float, or a NumPy integer or
// floating-point scalar as the int or float it holds; anything else (None, pandas' missing
// values) an empty text, which no field reads.
std::string ElementText(py::handle element, const TNumpyScalars& numpy) {
  if (py::isinstance<py::str>(element) || py::isinstance<py::int_>(element) ||
      py::isinstance<py::float_>(element)) {
    return ObjectText(element);
  }
  if (py::isinstance(element, numpy.Integer))
    return ObjectText(py::int_(py::reinterpret_borrow<py::object>(element)));
  if (py::isinstance(element, numpy.Floating))
    return ObjectText(py::float_(py::reinterpret_borrow<py::object>(element)));
  return {};
}

}  // namespace

std::string ObjectText(py::handle object) {
  if (py::isinstance<py::str>(object)) return object.cast<std::string>();
  if (py::isinstance<py::int_>(object)) return py::str(object).cast<std::string>();
  if (py::isinstance<py::float_>(object)) {
    TNumberBuffer buffer;
    return std::string(conversion::ExactNumberText(object.cast<double>(), buffer));
  }
  throw py::type_error("a field takes a str, an int or a float, not " +
                       py::str(py::type::of(object)).cast<std::string>());
}

TFieldArgument::TFieldArgument(py::handle object, std::size_t count) {
  if (!py::isinstance<py::array>(object)) {
    scalar_ = ObjectText(object);
    if (py::isinstance<py::float_>(object)) {
      scalarIsFloat_ = true;
      scalarNumber_ = object.cast<double>();
    }
    return;
  }
  auto array = py::reinterpret_borrow<py::array>(object);
  if (array.ndim() != 1 || static_cast<std::size_t>(array.shape(0)) != count) {
    throw py::value_error("a field array must be one-dimensional with one element per result");
  }
  const char kind = array.dtype().kind();
  if (kind == 'f') {
    auto doubles = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(array);
    if (!doubles) throw py::type_error("a float field array must convert to float64");
    doubles_ = doubles.data();
    holder_ = std::move(doubles);
    kind_ = TKind::fkDoubles;
  } else if (kind == 'i' || kind == 'u' || kind == 'b') {
    auto ints = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>::ensure(array);
    if (!ints) throw py::type_error("an integer field array must convert to int64");
    ints_ = ints.data();
    holder_ = std::move(ints);
    kind_ = TKind::fkInts;
  } else if (kind == 'O') {
    if (!(array.flags() & py::array::c_style)) {
      throw py::value_error("an object field array must be contiguous");
    }
    const auto* elements = static_cast<PyObject* const*>(array.data());
    texts_.reserve(count);
    const TNumpyScalars numpy;
    for (std::size_t i = 0; i < count; ++i) texts_.push_back(ElementText(elements[i], numpy));
    kind_ = TKind::fkTexts;
  } else {
    throw py::type_error(std::string("a field array of dtype kind '") + kind +
                         "' is neither numbers nor texts");
  }
}

std::string_view TFieldArgument::Text(std::size_t i, TNumberBuffer& buffer) const {
  switch (kind_) {
    case TKind::fkScalar:
      return scalar_;
    case TKind::fkDoubles:
      return conversion::ExactNumberText(doubles_[i], buffer);
    case TKind::fkInts: {
      auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), ints_[i]);
      (void)ec;  // 64 characters hold every int64
      return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
    }
    case TKind::fkTexts:
      return texts_[i];
  }
  return {};
}

}  // namespace humix::python
