// The conversion engine: a humidity in one measure to another measure, as the result text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/outcome.h"
#include "calc/searches.h"

namespace humix::calc {

// The two texts that OutcomeText gives besides numbers.
inline constexpr std::string_view kOutOfRangeText = "Вне диапазона";
inline constexpr std::string_view kErrorText = "Ошибка";

// Converts state.InputValue in inputMeasure at the input temperature and pressure into
// outputMeasure at the output temperature and pressure and stores the rounded value in
// state.ResultValue (the only field written). Returns osOutOfRange for a dew or frost point
// outside -150..50 °C, osFailure when any step fails (ResultValue then holds what the failed
// step left), otherwise osNumber; Value is state.ResultValue. Never throws.
// A measure index outside 0..8 selects no conversion for that side.
// policy: how many steps the dew-point and wet-bulb searches run; spUntilSettled gives exactly
// the outcome, ResultValue and failures of spAllSteps, the window's 1000 steps (see searches.h).
TOutcome Calculate(TCalcState& state, std::int32_t inputMeasure, std::int32_t outputMeasure,
                   TStepPolicy policy = TStepPolicy::spAllSteps);

// The text of the result field for outcome: the number (three decimals at most,
// decimalSeparator as its separator, UTF-8), kOutOfRangeText or kErrorText.
std::string OutcomeText(const TOutcome& outcome, std::string_view decimalSeparator);

// OutcomeText(Calculate(state, inputMeasure, outputMeasure), decimalSeparator).
std::string Recalculate(TCalcState& state, std::int32_t inputMeasure, std::int32_t outputMeasure,
                        std::string_view decimalSeparator);

}  // namespace humix::calc
