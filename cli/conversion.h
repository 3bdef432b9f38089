// One conversion from the texts of its fields, as typed on the command line or in a CSV cell.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/outcome.h"
#include "calc/searches.h"
#include "cli/field_names.h"

namespace humix::cli {

// The texts of the fields, indexed by TField.
using TFieldTexts = std::array<std::string_view, kFieldCount>;

// The texts of the fields that neither an option nor a column gives.
inline constexpr std::string_view kDefaultTemperatureText = "20";  // °C, both temperatures
inline constexpr std::string_view kDefaultPressureText = "1";      // both pressures, in atm
inline constexpr std::string_view kDefaultPressureUnitText = "atm";
// The classic model's formula set when --formula is not given (each model has its own default:
// the field's default text is kModelDefaultFormulaText, which each model reads as its own).
inline constexpr std::string_view kDefaultFormulaText = "goff-gratch";
inline constexpr std::string_view kModelDefaultFormulaText = "";

// The text of a field that neither an option nor a column gives; empty for the input measure,
// the value and the output measure, which have no default, and for the formula
// (kModelDefaultFormulaText), whose default is the model's own.
std::string_view DefaultFieldText(TField field);

// True when text is DefaultFieldText(field)'s own text (the same characters, not a copy): the
// field took its default. The reference model reads a default temperature as 20 °C whatever
// --t-unit says (a typed "20" is in --t-unit), and the classic model a default formula as
// goff-gratch (an empty formula typed does not read, as before the reference model came).
bool IsDefaultText(TField field, std::string_view text);

// False for the input measure, the value and the output measure, which have no default.
bool FieldHasDefault(TField field);

// A field whose text is not what the field takes.
struct TFieldError {
  TField Field;
  std::string Message;  // e.g. "'1.2.3' is not a valid floating point value"
};

struct TFieldConversion {
  calc::TOutcome Outcome{calc::TOutcomeStatus::osFailure, 0};  // meaningful when Errors is empty
  std::string Result;               // the outcome's text; empty when Errors is not
  std::vector<TFieldError> Errors;  // every field that did not read, in field order
  // The reference model's own words: the batch's status word when not empty ("ok",
  // "supersaturated", "error(REASON)", ...) and the warnings or error for standard error.
  std::string Status;
  std::string Message;
};

// The message for a numeric field text that does not read.
std::string NotANumberMessage(std::string_view text);

// Checks one field on its own: the message when its text does not read, otherwise empty.
// A pressure is checked as a number only (its unit may come from elsewhere).
std::string CheckField(TField field, std::string_view text);

// Checks a pressure with its unit, both readable on their own: the message when the pressure
// overflows in millibar, otherwise empty.
std::string CheckPressure(std::string_view pressure, std::string_view unit);

// With --model reference: ConvertReference (cli/reference_conversion.h). Otherwise the classic
// model, which reads no field of the reference model (one given is an error):
// reads every field (also one that the two measures do not use) into a fresh, zeroed state:
// temperatures plus 273.16 to kelvin, pressures to millibar by their units (a pressure whose
// conversion overflows does not read), then calculates; the result text has decimalSeparator
// as its decimal separator. Numbers read with either "." or "," as the decimal separator. The
// searches stop where the bracket stops moving unless policy says all 1000 steps: the same
// results.
TFieldConversion Convert(const TFieldTexts& texts, std::string_view decimalSeparator = ".",
                         calc::TStepPolicy policy = calc::TStepPolicy::spUntilSettled);

}  // namespace humix::cli
