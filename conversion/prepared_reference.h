// The reference model's conversion of batch rows in which only numbers change from row to row:
// the fields that no column gives (options and defaults, the same texts on every row) are read
// once, and each row reads only its cells.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "conversion/field_texts.h"
#include "conversion/reference_request.h"
#include "conversion/result.h"

namespace humix::conversion {

// Which fields a column gives (true) rather than a fixed text, indexed by TField.
using TColumnFields = std::array<bool, kFieldCount>;

class TPreparedReference {
 public:
  // Reads the fixed fields of texts, those that fromColumn leaves false; the texts of the
  // others are not looked at. Nothing when a column gives a field other than the value, the
  // temperatures and the pressures (a measure, a unit, the model, ...), or when a fixed field
  // does not read (ConvertReference then names it on every row).
  static std::optional<TPreparedReference> Prepare(const TFieldTexts& texts,
                                                   const TColumnFields& fromColumn);

  // ConvertReference(texts, decimalSeparator) for a row whose fixed fields have the texts (and
  // given flags) given to Prepare: the same result and errors, with only the column fields read.
  TConversionResult Convert(const TFieldTexts& texts, std::string_view decimalSeparator) const;

 private:
  TPreparedReference() = default;

  TReferenceRequest typed_;  // the fixed fields as typed (SetReferenceSi not yet applied)
  // The fields that the columns give, in field order (the order in which errors are named),
  // each with the member of the request that its number goes to.
  struct TRowNumber {
    TField Field;
    double TReferenceRequest::*Slot;
  };
  std::array<TRowNumber, 5> columns_{};
  std::size_t columnCount_ = 0;
};

}  // namespace humix::conversion
