// The texts of one conversion's fields as a front end hands them over, each with whether it was
// given (by an option, a column, an argument) or took its default.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conversion/field_names.h"

namespace humix::conversion {

// One field's text and whether the user gave it. A field not given holds its default text
// (DefaultFieldText); the models read some defaults differently from the same text typed: the
// reference model reads a default temperature as 20 °C whatever --t-unit says (a typed "20" is
// in --t-unit), and the classic model a default formula as goff-gratch (an empty formula typed
// does not read).
//
// A number field (IsNumberField) may come as a double (HasNumber, from the Python package's
// floats): the reference model takes Number as it is, and the classic model, whose decimal
// reader is its contract, reads the double's exact decimal text (ExactNumberText), as it would
// read that text typed: Text when it is not empty (a caller that has it already), otherwise
// printed from Number.
struct TFieldText {
  std::string_view Text;
  bool Given = false;
  bool HasNumber = false;
  double Number = 0;  // when HasNumber
};

// The texts of the fields, indexed by TField.
using TFieldTexts = std::array<TFieldText, kFieldCount>;

// A text that the user gave.
constexpr TFieldText GivenText(std::string_view text) {
  return {text, true};
}

// A number given as a double, with its exact text when the caller has it.
constexpr TFieldText GivenNumber(double number, std::string_view exactText = {}) {
  return {exactText, true, true, number};
}

// The texts of the fields that neither an option nor a column gives.
inline constexpr std::string_view kDefaultTemperatureText = "20";  // °C, both temperatures
inline constexpr std::string_view kDefaultPressureText = "1";      // both pressures, in atm
inline constexpr std::string_view kDefaultPressureUnitText = "atm";
// The classic model's formula set when --formula is not given (each model has its own default:
// the field's default text is kModelDefaultFormulaText, which each model reads as its own).
inline constexpr std::string_view kDefaultFormulaText = "goff-gratch";
inline constexpr std::string_view kModelDefaultFormulaText = "";
// The reference model's formulation when --formula is not given or empty.
inline constexpr std::string_view kDefaultFormulationText = "hardy";

// The text of a field that neither an option nor a column gives: "classic" for the model, the
// reference model's defaults for its own fields (hardy, air, c, hPa, auto, auto, 6); empty for
// the input measure, the value and the output measure, which have no default, and for the
// formula (kModelDefaultFormulaText), whose default is the model's own.
std::string_view DefaultFieldText(TField field);

// False for the input measure, the value and the output measure, which have no default.
bool FieldHasDefault(TField field);

// Every field at its default, none given.
TFieldTexts DefaultFieldTexts();

// A field whose text is not what the field takes.
struct TFieldError {
  TField Field;
  std::string Message;  // e.g. "'1.2.3' is not a valid floating point value"
};

// The message for a numeric field text that does not read.
std::string NotANumberMessage(std::string_view text);

}  // namespace humix::conversion
