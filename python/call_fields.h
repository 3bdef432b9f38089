// The converter's fields of one call of the extension, as the Python layer passes them: the
// fields' names and their arguments (each the same for every element, or one per element).
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "conversion/field_texts.h"
#include "python/field_arguments.h"

namespace humix::python {

// The fields of a call: the converter's field for each name, in the order given. Every field
// not named keeps the text the converter gives it when neither an option nor a column does.
class TCallFields {
 public:
  // names: the converter's field names; fields: one argument each (see TFieldArgument) for
  // count elements. Throws py::value_error for a name that is no field. The GIL must be held,
  // also when the object is destroyed.
  TCallFields(const pybind11::sequence& names, const pybind11::sequence& fields, std::size_t count);

  // The texts of element `element`: every argument that is the same for every element when
  // `scalars`, and every other one when `arrays`, into texts (over the defaults), each given.
  // A number field's numbers go as doubles (conversion::GivenNumber); other numbers' texts are
  // made in buffers, which must outlive the texts.
  void Fill(std::size_t element, bool scalars, bool arrays, conversion::TFieldTexts& texts,
            std::vector<TNumberBuffer>& buffers) const;

  // Every field's text when neither an option nor a column gives it.
  const conversion::TFieldTexts& Defaults() const { return defaults_; }

  // Every field of element `element`, the others at their defaults.
  conversion::TFieldTexts Texts(std::size_t element, std::vector<TNumberBuffer>& buffers) const;

  // Runs element(i, texts) for every element i, texts holding element i's fields, split over
  // `threads` threads (ParallelFor) with the GIL released and stopped by Python's signal
  // handlers (SignalStop). Called with the GIL held; throws the handler's exception when a
  // signal stopped the call, and whatever element threw.
  void ForEachElement(
      unsigned threads,
      const std::function<void(std::size_t, const conversion::TFieldTexts&)>& element) const;

 private:
  std::size_t count_ = 0;
  conversion::TFieldTexts defaults_{};
  std::vector<conversion::TField> fields_;
  std::vector<TFieldArgument> arguments_;
};

// An object array of str from UTF-8 texts. The GIL must be held.
pybind11::array ObjectArray(const std::vector<std::string>& texts);

}  // namespace humix::python
