// One conversion by the classic model from the texts of its fields.
#pragma once

#include <string>
#include <string_view>

#include "calc/searches.h"
#include "conversion/field_texts.h"
#include "conversion/result.h"

namespace humix::conversion {

// Reads every field (also one that the two measures do not use) into a fresh, zeroed state:
// temperatures plus 273.16 to kelvin, pressures to millibar by their units (a pressure whose
// conversion overflows does not read), a formula not given as goff-gratch, then calculates. The
// output state not given is the input state: --t-out the input temperature, --p-out the input
// pressure, a --p-out given without --p-out-unit in --p-in-unit. A
// field of the reference model given other than at its default is an error. The result text
// has decimalSeparator as its decimal separator. Numbers read with either "." or "," as the
// decimal separator; a number given as a double reads as its exact text. The searches stop
// where the bracket stops moving unless policy says all 1000 steps: the same results.
TConversionResult ConvertClassic(const TFieldTexts& texts, std::string_view decimalSeparator,
                                 calc::TStepPolicy policy);

// Checks a pressure with its unit, both readable on their own: the message when the pressure
// overflows in millibar, otherwise empty.
std::string CheckPressure(std::string_view pressure, std::string_view unit);

// The classic model's messages for a measure, a pressure unit and a formula set that do not read.
std::string NotAMeasureMessage(std::string_view text);
std::string NotAUnitMessage(std::string_view text);
std::string NotAFormulaMessage(std::string_view text);

}  // namespace humix::conversion
