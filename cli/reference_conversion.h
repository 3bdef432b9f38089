// One conversion by the reference model from the texts of the converter's fields, and the list
// of its formulations for --list-formulas.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/conversion.h"
#include "reference/model.h"
#include "reference/units.h"

namespace humix::cli {

// One conversion by the reference model as its fields read: the quantities as typed with their
// units, and the same in the model's SI units (K, Pa).
struct TReferenceRequest {
  reference::TMeasure From = reference::TMeasure::rmRhWater;
  double Value = 0;  // in the input measure's unit as typed (--t-unit, --pv-unit)
  reference::TMeasure To = reference::TMeasure::rmRhWater;
  double TIn = 0, TOut = 0;  // in TemperatureUnit
  double PIn = 0, POut = 0;  // in PInUnit and POutUnit
  reference::TTemperatureUnit TemperatureUnit = reference::TTemperatureUnit::tuCelsius;
  reference::TPressureUnit PInUnit{}, POutUnit{}, PvUnit{};
  reference::TModel Model;
  int Digits = 6;  // significant digits of the result
  // In SI: the input value (K for a temperature measure, Pa for the partial pressure, the
  // measure's own unit otherwise) and the two states.
  double ValueSi = 0;
  reference::TStateT<double> In{0, 0}, Out{0, 0};
};

// Reads the fields as the reference model takes them: the measures by their names, the value of
// a temperature measure and both temperatures in --t-unit, a partial pressure in --pv-unit, the
// pressures in their units; an empty field takes its default (--formula hardy). Every field that
// does not read goes into errors (in field order); nothing is returned then.
std::optional<TReferenceRequest> ReadReferenceFields(const TFieldTexts& texts,
                                                     std::vector<TFieldError>& errors);

// The two halves of ReadReferenceFields. ReadTypedReferenceFields reads the fields as typed
// (Value, the temperatures and the pressures in their own units; ValueSi, In and Out unset);
// SetReferenceSi then fills ValueSi, In and Out from them, a temperature whose text in texts is
// its default (IsDefaultText) read as 20 °C whatever --t-unit says. SetReferenceSi must see
// each typed request once: it rewrites a defaulted temperature in --t-unit.
std::optional<TReferenceRequest> ReadTypedReferenceFields(const TFieldTexts& texts,
                                                          std::vector<TFieldError>& errors);
void SetReferenceSi(TReferenceRequest& request, const TFieldTexts& texts);

// A number field's text as ReadReferenceFields reads it: true with the finite double in value,
// or false (the message is then NotANumberMessage(text)). Not an optional: GCC 12 hands an
// optional<double> back through a byte stored and a word loaded, a stalled store forwarding on
// every cell.
bool ReadReferenceNumber(std::string_view text, double& value);

// The conversion of a request that read (the second half of ConvertReference): Outcome, Result,
// Status and Message as ConvertReference describes them; Errors empty.
TFieldConversion ConvertReferenceRequest(const TReferenceRequest& request,
                                         std::string_view decimalSeparator);

// A value of the output measure in SI (as reference::Convert gives it) in the unit the request
// shows it in: --t-unit for a temperature measure, --pv-unit for the partial pressure.
double ShownValue(const TReferenceRequest& request, double valueSi);

// True when the text of the row's --model field selects the reference model.
bool UsesReferenceModel(const TFieldTexts& texts);

// ReadReferenceFields, then converts. A field that does not read goes into Errors. Otherwise
// Outcome holds the number (osNumber, with warnings or not) or osFailure; Result the number with
// --digits significant digits and decimalSeparator, empty on failure; Status the batch's status
// word ("ok", "outside-validity", "supersaturated", both joined by "+", or "error(REASON)");
// Message the warnings or the error for standard error.
TFieldConversion ConvertReference(const TFieldTexts& texts, std::string_view decimalSeparator);

// The batch's status word of a conversion's warnings ("ok", "outside-validity",
// "supersaturated", both joined by "+"); appends their messages for standard error to message,
// "; " between them.
std::string WarningsStatus(std::uint8_t warnings, std::string& message);

// value with digits significant digits (1 to 17) in the shortest of the fixed and scientific
// forms, with decimalSeparator; never "-0".
std::string SignificantText(double value, int digits, char decimalSeparator);

// Writes every formulation with its name, range of validity and source, then the enhancement
// factors likewise, the defaults marked, lines of at most 80 characters.
void WriteFormulaList(std::FILE* out);

}  // namespace humix::cli
