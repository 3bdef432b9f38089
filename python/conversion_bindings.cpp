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

#include "calc/searches.h"
#include "conversion/conversion.h"
#include "conversion/name_lists.h"
#include "conversion/result_words.h"
#include "conversion/vocabulary.h"
#include "python/call_fields.h"
#include "python/field_arguments.h"
#include "reference/model.h"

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

// The status code's flags of the reference model's warnings.
std::uint8_t WarningFlags(std::uint8_t warnings) {
  std::uint8_t flags = 0;
  if (warnings & static_cast<std::uint8_t>(reference::TWarning::rwOutsideValidity)) {
    flags |= kOutsideValidityFlag;
  }
  if (warnings & static_cast<std::uint8_t>(reference::TWarning::rwSupersaturated)) {
    flags |= kSupersaturatedFlag;
  }
  return flags;
}

struct TElementResult {
  double Value;  // NaN unless the code is scOk
  std::uint8_t Code;
};

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

TElementResult ElementResult(const conversion::TConversionResult& result) {
  switch (result.Status) {
    case conversion::TResultStatus::rsNumber:
      return {
          static_cast<double>(result.Value),
          static_cast<std::uint8_t>(
              static_cast<std::uint8_t>(TStatusCode::scOk) |
              // The classic model's warnings (negative-humidity, supersaturated) have no flag
              // here yet: its numbers keep the plain "ok" code.
              (result.Model == conversion::TModelKind::mkReference ? WarningFlags(result.Warnings)
                                                                   : 0))};
    case conversion::TResultStatus::rsOutOfRange:
      return {kNoNumber, static_cast<std::uint8_t>(TStatusCode::scOutOfRange)};
    case conversion::TResultStatus::rsError:
      break;
    case conversion::TResultStatus::rsUnread:
      return {kNoNumber, static_cast<std::uint8_t>(TStatusCode::scBadValue)};
  }
  return {kNoNumber, static_cast<std::uint8_t>(TStatusCode::scError)};
}

// One conversion of the array form. The searches stop where the bracket stops moving: the
// results of the window's 1000 steps, bit for bit.
conversion::TConversionResult ConvertTexts(const conversion::TFieldTexts& texts) {
  return conversion::Convert(texts, ".", calc::TStepPolicy::spUntilSettled);
}

// The reference model's status word of a result, as the Python layer names it; empty for the
// classic model, whose status the code says.
std::string ReferenceWord(const conversion::TConversionResult& result) {
  if (result.Model != conversion::TModelKind::mkReference ||
      result.Status == conversion::TResultStatus::rsUnread) {
    return {};
  }
  return conversion::StatusWord(result);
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
  conversion::TConversionResult result = ConvertTexts(call.Texts(0, buffers));
  std::vector<std::pair<std::string, std::string>> errors;
  for (const conversion::TFieldError& error : result.Errors) {
    errors.emplace_back(std::string(conversion::FieldName(error.Field)), error.Message);
  }
  const TElementResult element = ElementResult(result);
  return {std::move(result.Text), std::move(errors),     element.Code,
          element.Value,          ReferenceWord(result), conversion::ResultMessage(result)};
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
  call.ForEachElement(threads, [&](std::size_t i, const conversion::TFieldTexts& fieldTexts) {
    conversion::TConversionResult result = ConvertTexts(fieldTexts);
    const TElementResult element = ElementResult(result);
    valueData[i] = element.Value;
    codeData[i] = element.Code;
    if (texts) resultTexts[i] = std::move(result.Text);
    if (words) statusWords[i] = ReferenceWord(result);
  });
  py::object textArray = texts ? py::object(ObjectArray(resultTexts)) : py::none();
  py::object wordArray = words ? py::object(ObjectArray(statusWords)) : py::none();
  return py::make_tuple(std::move(values), std::move(codes), std::move(textArray),
                        std::move(wordArray));
}

// The lists of names and the defaults of conversion::NameLists as a dict of tuples.
py::dict Vocabulary() {
  const conversion::TNameLists lists = conversion::NameLists();
  const auto tuple = [](const std::vector<std::string_view>& names) {
    py::list list;
    for (std::string_view name : names) list.append(py::str(name.data(), name.size()));
    return py::tuple(list);
  };
  const auto mapping = [](const std::vector<std::pair<std::string_view, std::string_view>>& pairs) {
    py::dict d;
    for (const auto& [key, value] : pairs) {
      d[py::str(key.data(), key.size())] = py::str(value.data(), value.size());
    }
    return d;
  };
  py::dict classic;
  classic["measures"] = tuple(lists.ClassicMeasures);
  classic["pressure_units"] = tuple(lists.ClassicPressureUnits);
  classic["formulas"] = tuple(lists.ClassicFormulas);
  py::dict reference;
  reference["measures"] = tuple(lists.ReferenceMeasures);
  reference["pressure_units"] = tuple(lists.ReferencePressureUnits);
  reference["formulations"] = tuple(lists.Formulations);
  reference["enhancements"] = tuple(lists.Enhancements);
  reference["gases"] = tuple(lists.Gases);
  reference["temperature_units"] = tuple(lists.TemperatureUnits);
  reference["bulbs"] = tuple(lists.Bulbs);
  py::dict d;
  d["fields"] = tuple(lists.Fields);
  d["classic"] = classic;
  d["reference"] = reference;
  d["measure_aliases"] = mapping(lists.MeasureAliases);
  d["defaults"] = mapping(lists.Defaults);
  return d;
}

// The closest of names to text, as the converter's messages name it, or None.
std::optional<std::string> ClosestName(const std::string& text,
                                       const std::vector<std::string>& names) {
  const std::vector<std::string_view> views(names.begin(), names.end());
  const std::optional<std::string_view> closest = conversion::ClosestName(text, views);
  if (!closest) return std::nullopt;
  return std::string(*closest);
}

}  // namespace

void BindConversion(py::module_& module) {
  module.def("vocabulary", &Vocabulary,
             "The names every front end takes, from the C++ tables: fields, the classic and\n"
             "the reference model's measures, units, formulas and other choices, the measures'\n"
             "other names, and each field's default (the output state's: the input field).");
  module.def("closest_name", &ClosestName, py::arg("text"), py::arg("names"),
             "The name of names closest to text, as the converter's messages suggest it, or\n"
             "None when none is close.");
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
