#include "python/classic_bindings.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/outcome.h"
#include "cli/conversion.h"
#include "python/field_arguments.h"
#include "python/parallel.h"

namespace humix::python {
namespace {

namespace py = pybind11;

// The status of one element of an array call; the Python layer names them.
enum class TElementStatus : std::uint8_t {
  esOk = 0,          // a number
  esOutOfRange = 1,  // a dew or frost point outside -150..50 °C ("Вне диапазона")
  esError = 2,       // a failed step ("Ошибка")
  esBadValue = 3,    // a field that does not read
};

struct TElementResult {
  double Value;  // NaN unless Status is esOk
  TElementStatus Status;
};

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// One conversion by the converter's field conversion.
TElementResult ConvertFields(const cli::TFieldTexts& texts) {
  const cli::TFieldConversion conversion = cli::Convert(texts);
  if (!conversion.Errors.empty()) return {kNoNumber, TElementStatus::esBadValue};
  switch (conversion.Outcome.Status) {
    case calc::TOutcomeStatus::osNumber:
      return {static_cast<double>(conversion.Outcome.Value), TElementStatus::esOk};
    case calc::TOutcomeStatus::osOutOfRange:
      return {kNoNumber, TElementStatus::esOutOfRange};
    case calc::TOutcomeStatus::osFailure:
      break;
  }
  return {kNoNumber, TElementStatus::esError};
}

std::vector<TFieldArgument> FieldArguments(const py::sequence& fields, std::size_t count) {
  if (fields.size() != cli::kFieldCount) {
    throw py::value_error("expected " + std::to_string(cli::kFieldCount) + " fields");
  }
  std::vector<TFieldArgument> arguments;
  arguments.reserve(cli::kFieldCount);
  for (std::size_t f = 0; f < cli::kFieldCount; ++f) arguments.emplace_back(fields[f], count);
  return arguments;
}

// The converter's text for one set of fields, or the messages of the fields that do not read,
// each with the field's index.
std::pair<std::string, std::vector<std::pair<std::size_t, std::string>>> ClassicConvert(
    const py::sequence& fields) {
  std::vector<TFieldArgument> arguments = FieldArguments(fields, 1);
  std::array<TNumberBuffer, cli::kFieldCount> buffers;
  cli::TFieldTexts texts;
  for (std::size_t f = 0; f < cli::kFieldCount; ++f) texts[f] = arguments[f].Text(0, buffers[f]);
  cli::TFieldConversion conversion = cli::Convert(texts);
  std::vector<std::pair<std::size_t, std::string>> errors;
  for (const cli::TFieldError& error : conversion.Errors) {
    errors.emplace_back(static_cast<std::size_t>(error.Field), error.Message);
  }
  return {std::move(conversion.Result), std::move(errors)};
}

// Every element's number and status, computed on `threads` threads without the GIL.
std::pair<py::array_t<double>, py::array_t<std::uint8_t>> ClassicConvertArray(
    const py::sequence& fields, std::size_t count, unsigned threads) {
  std::vector<TFieldArgument> arguments = FieldArguments(fields, count);
  py::array_t<double> values(static_cast<py::ssize_t>(count));
  py::array_t<std::uint8_t> statuses(static_cast<py::ssize_t>(count));
  double* valueData = values.mutable_data();
  std::uint8_t* statusData = statuses.mutable_data();
  {
    py::gil_scoped_release released;
    ParallelFor(count, threads, [&](std::size_t begin, std::size_t end) {
      std::array<TNumberBuffer, cli::kFieldCount> buffers;
      cli::TFieldTexts texts;
      for (std::size_t f = 0; f < cli::kFieldCount; ++f) {
        if (arguments[f].IsScalar()) texts[f] = arguments[f].Text(0, buffers[f]);
      }
      for (std::size_t i = begin; i < end; ++i) {
        for (std::size_t f = 0; f < cli::kFieldCount; ++f) {
          if (!arguments[f].IsScalar()) texts[f] = arguments[f].Text(i, buffers[f]);
        }
        const TElementResult result = ConvertFields(texts);
        valueData[i] = result.Value;
        statusData[i] = static_cast<std::uint8_t>(result.Status);
      }
    });
  }
  return {std::move(values), std::move(statuses)};
}

}  // namespace

void BindClassic(py::module_& module) {
  module.def("classic_convert", &ClassicConvert, py::arg("fields"),
             "The converter's text for the ten fields (from, value, to, t-in, t-out, p-in,\n"
             "p-in-unit, p-out, p-out-unit, formula; each a str, int or float), and the\n"
             "(field index, message) of every field that does not read.");
  module.def("classic_convert_array", &ClassicConvertArray, py::arg("fields"), py::arg("count"),
             py::arg("threads"),
             "Converts count elements: each of the ten fields a scalar or a one-dimensional\n"
             "float64, int64 or object array of count elements. Returns the float64 results\n"
             "(NaN where there is no number) and the uint8 statuses (0 ok, 1 out of range,\n"
             "2 error, 3 a field that does not read). Runs on `threads` threads (0: every\n"
             "logical CPU) without the GIL.");
}

}  // namespace humix::python
