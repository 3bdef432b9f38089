// The conversion engine: a humidity in one measure to another measure, as the result text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_state.h"

namespace humix {

// The two texts that Recalculate returns besides numbers.
inline constexpr std::string_view kOutOfRangeText = "Вне диапазона";
inline constexpr std::string_view kErrorText = "Ошибка";

// Converts state.InputValue in inputMeasure at the input temperature and pressure into
// outputMeasure at the output temperature and pressure; stores the rounded value in
// state.ResultValue (the only field written) and returns the text for the result field: the
// number (three decimals, decimalSeparator as its separator, UTF-8), kOutOfRangeText for a dew or
// frost point outside -150..50 °C, or kErrorText when any step fails. Never throws.
// A measure index outside 0..8 selects no conversion for that side.
std::string Recalculate(TCalcState& state, std::int32_t inputMeasure, std::int32_t outputMeasure,
                        std::string_view decimalSeparator);

}  // namespace humix
