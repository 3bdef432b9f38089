#include "python/conversion_bindings.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/outcome.h"
#include "calc/searches.h"
#include "cli/conversion.h"
#include "python/call_fields.h"
#include "python/field_arguments.h"

namespace humix::python {
namespace {

namespace py = pybind11;

// The status code of one conversion: its kind in the low bits, the reference model's warnings
// as flags above them; the Python layer names them.
enum class TStatusCode : std::uint8_t {
  scOk = 0,          // a number
  scOutOfRange = 1,  // a dew or frost point outside -150..50 °C ("Вне диапазона")
  scError = 2,       // a failed step ("Ошибка"), or a conversion that has no result
  scBadValue = 3,    // a field that does not read
};
constexpr std::uint8_t kOutsideValidityFlag = 0x10;  // a formula outside its range of validity
constexpr std::uint8_t kSupersaturatedFlag = 0x20;   // rh above 100 % at the output state

// The flags of the warnings that a reference conversion's status word names.
std::uint8_t WarningFlags(std::string_view status) {
  std::uint8_t flags = 0;
  if (status.find("outside-validity") != std::string_view::npos) flags |= kOutsideValidityFlag;
  if (status.find("supersaturated") != std::string_view::npos) flags |= kSupersaturatedFlag;
  return flags;
}

struct TElementResult {
  double Value;  // NaN unless the code is scOk
  std::uint8_t Code;
};

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

TElementResult ElementResult(const cli::TFieldConversion& conversion) {
  if (!conversion.Errors.empty()) {
    return {kNoNumber, static_cast<std::uint8_t>(TStatusCode::scBadValue)};
  }
  switch (conversion.Outcome.Status) {
    case calc::TOutcomeStatus::osNumber:
      return {static_cast<double>(conversion.Outcome.Value),
              static_cast<std::uint8_t>(static_cast<std::uint8_t>(TStatusCode::scOk) |
                                        WarningFlags(conversion.Status))};
    case calc::TOutcomeStatus::osOutOfRange:
      return {kNoNumber, static_cast<std::uint8_t>(TStatusCode::scOutOfRange)};
    case calc::TOutcomeStatus::osFailure:
      break;
  }
  return {kNoNumber, static_cast<std::uint8_t>(TStatusCode::scError)};
}

// One conversion of the array form. The searches stop where the bracket stops moving: the
// results of the window's 1000 steps, bit for bit.
cli::TFieldConversion ConvertTexts(const cli::TFieldTexts& texts) {
  return cli::Convert(texts, ".", calc::TStepPolicy::spUntilSettled);
}

// One conversion of scalar fields: the converter's result text, the (field name, message) of
// every field that does not read, the status code, the number (NaN without one), and the
// reference model's status word and message (its warnings or error; both empty for the classic
// model).
std::tuple<std::string, std::vector<std::pair<std::string, std::string>>, std::uint8_t, double,
           std::string, std::string>
ConvertFields(const py::sequence& names, const py::sequence& fields) {
  const TCallFields call(names, fields, 1);
  std::vector<TNumberBuffer> buffers;
  cli::TFieldConversion conversion = ConvertTexts(call.Texts(0, buffers));
  std::vector<std::pair<std::string, std::string>> errors;
  for (const cli::TFieldError& error : conversion.Errors) {
    errors.emplace_back(std::string(cli::FieldName(error.Field)), error.Message);
  }
  const TElementResult result = ElementResult(conversion);
  return {std::move(conversion.Result),
          std::move(errors),
          result.Code,
          result.Value,
          std::move(conversion.Status),
          std::move(conversion.Message)};
}

// Every element's number and status code, computed on `threads` threads without the GIL; when
// `texts` is true also the converter's result texts, when `words` is true the reference model's
// status words (object arrays of str; empty for an element whose fields do not read, and every
// word empty for the classic model), made into Python objects once the threads are done.
py::tuple ConvertFieldsArray(const py::sequence& names, const py::sequence& fields,
                             std::size_t count, unsigned threads, bool texts, bool words) {
  const TCallFields call(names, fields, count);
  py::array_t<double> values(static_cast<py::ssize_t>(count));
  py::array_t<std::uint8_t> codes(static_cast<py::ssize_t>(count));
  double* valueData = values.mutable_data();
  std::uint8_t* codeData = codes.mutable_data();
  std::vector<std::string> resultTexts(texts ? count : 0);
  std::vector<std::string> statusWords(words ? count : 0);
  call.ForEachElement(threads, [&](std::size_t i, const cli::TFieldTexts& fieldTexts) {
    cli::TFieldConversion conversion = ConvertTexts(fieldTexts);
    const TElementResult result = ElementResult(conversion);
    valueData[i] = result.Value;
    codeData[i] = result.Code;
    if (texts) resultTexts[i] = std::move(conversion.Result);
    if (words) statusWords[i] = std::move(conversion.Status);
  });
  py::object textArray = texts ? py::object(ObjectArray(resultTexts)) : py::none();
  py::object wordArray = words ? py::object(ObjectArray(statusWords)) : py::none();
  return py::make_tuple(std::move(values), std::move(codes), std::move(textArray),
                        std::move(wordArray));
}

}  // namespace

void BindConversion(py::module_& module) {
  module.def("convert_fields", &ConvertFields, py::arg("names"), py::arg("fields"),
             "One conversion by the converter's field conversion: names are the converter's\n"
             "field names, fields their values (each a str, int or float); the fields not named\n"
             "have the converter's defaults. Returns (result text, [(field name, message) of\n"
             "every field that does not read], status code, number or NaN, the reference\n"
             "model's status word, its message).");
  module.def("convert_fields_array", &ConvertFieldsArray, py::arg("names"), py::arg("fields"),
             py::arg("count"), py::arg("threads"), py::arg("texts") = false,
             py::arg("words") = false,
             "Converts count elements: each field a scalar or a one-dimensional float64, int64\n"
             "or object array of count elements. Returns the float64 numbers (NaN where there\n"
             "is none), the uint8 status codes (0 ok, 1 out of range, 2 error, 3 a field that\n"
             "does not read; 0x10 outside validity, 0x20 supersaturated), and object arrays of\n"
             "the result texts (texts=True) and status words (words=True), else None.\n"
             "Runs on `threads` threads (0: every logical CPU) without the GIL.");
}

}  // namespace humix::python
