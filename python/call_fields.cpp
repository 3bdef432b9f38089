#include "python/call_fields.h"

#include <optional>

#include "python/parallel.h"
#include "python/signal_stop.h"

namespace humix::python {

namespace py = pybind11;

TCallFields::TCallFields(const py::sequence& names, const py::sequence& fields, std::size_t count)
    : count_(count) {
  if (names.size() != fields.size()) {
    throw py::value_error("expected one field for each field name");
  }
  defaults_ = conversion::DefaultFieldTexts();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i].cast<std::string>();
    const std::optional<conversion::TField> field = conversion::FieldByName(name);
    if (!field) throw py::value_error("'" + name + "' is not a field of the converter");
    fields_.push_back(*field);
    arguments_.emplace_back(fields[i], count);
  }
}

void TCallFields::Fill(std::size_t element, bool scalars, bool arrays,
                       conversion::TFieldTexts& texts, std::vector<TNumberBuffer>& buffers) const {
  buffers.resize(arguments_.size());
  for (std::size_t i = 0; i < arguments_.size(); ++i) {
    const TFieldArgument& argument = arguments_[i];
    if (!(argument.IsScalar() ? scalars : arrays)) continue;
    conversion::TFieldText& text = texts[static_cast<std::size_t>(fields_[i])];
    if (argument.HoldsDoubles() && conversion::IsNumberField(fields_[i])) {
      // The double itself, which the reference model takes as it is; a scalar's exact text
      // comes along for the classic model, which reads it.
      text = conversion::GivenNumber(
          argument.Number(element),
          argument.IsScalar() ? argument.Text(element, buffers[i]) : std::string_view());
    } else {
      text = conversion::GivenText(argument.Text(element, buffers[i]));
    }
  }
}

void TCallFields::ForEachElement(
    unsigned threads,
    const std::function<void(std::size_t, const conversion::TFieldTexts&)>& element) const {
  const std::function<bool()> stop = SignalStop();
  bool completed = false;
  {
    py::gil_scoped_release released;
    completed = ParallelFor(
        count_, threads,
        [&](std::size_t begin, std::size_t end) {
          // The fields the same for every element once per block, the others per element.
          std::vector<TNumberBuffer> scalarBuffers;
          std::vector<TNumberBuffer> buffers;
          conversion::TFieldTexts texts = defaults_;
          Fill(0, true, false, texts, scalarBuffers);
          for (std::size_t i = begin; i < end; ++i) {
            Fill(i, false, true, texts, buffers);
            element(i, texts);
          }
        },
        stop);
  }
  if (!completed) ThrowStopped();
}

conversion::TFieldTexts TCallFields::Texts(std::size_t element,
                                           std::vector<TNumberBuffer>& buffers) const {
  conversion::TFieldTexts texts = defaults_;
  Fill(element, true, true, texts, buffers);
  return texts;
}

py::array ObjectArray(const std::vector<std::string>& texts) {
  py::array array(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(texts.size())});
  auto** objects = static_cast<PyObject**>(array.mutable_data());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    py::str text(texts[i]);
    Py_XDECREF(objects[i]);  // numpy fills a new object array with None or null
    objects[i] = text.release().ptr();
  }
  return array;
}

}  // namespace humix::python
