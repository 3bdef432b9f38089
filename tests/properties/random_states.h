// Random realistic calculator states for the property checks: fixed seeds, so that every run
// draws the same states, and the conversions the checks are made of.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <tuple>

#include "calc/calc_state.h"
#include "calc/recalculate.h"

namespace humix::properties {

// Each check draws this many states per formula set and row.
inline constexpr int kStatesPerRow = 600;

// Half of one step of the three-decimal rounding: the most a shown result lies from its value.
inline constexpr long double kHalfStep = 0.0005L;

// A generator seeded from the check's name, so that each check has its own fixed sequence.
inline std::mt19937_64 SeededGenerator(const std::string& name) {
  std::uint64_t seed = 1469598103934665603ULL;  // FNV-1a over the name
  for (const unsigned char c : name) seed = (seed ^ c) * 1099511628211ULL;
  return std::mt19937_64(seed);
}

inline long double Uniform(std::mt19937_64& random, long double low, long double high) {
  return std::uniform_real_distribution<long double>(low, high)(random);
}

// A multiple of 0.001 within low..high, as a user types it with three decimals.
inline long double TypedValue(std::mt19937_64& random, long double low, long double high) {
  const auto thousandths = std::uniform_int_distribution<std::int64_t>(
      static_cast<std::int64_t>(low * 1000), static_cast<std::int64_t>(high * 1000))(random);
  return static_cast<long double>(thousandths) / 1000.0L;
}

// The temperatures (K) and total pressures (mbar) of the two lines.
struct TConditions {
  long double InputTempK = 0;
  long double OutputTempK = 0;
  long double InputPressure = 0;
  long double OutputPressure = 0;
};

// Realistic conditions: -40 to 50 °C, 700 to 1100 mbar, as typed with three decimals.
inline TConditions RandomConditions(std::mt19937_64& random) {
  TConditions c;
  c.InputTempK = TypedValue(random, -40, 50) + calc::kCelsiusToKelvin;
  c.OutputTempK = TypedValue(random, -40, 50) + calc::kCelsiusToKelvin;
  c.InputPressure = TypedValue(random, 700, 1100);
  c.OutputPressure = TypedValue(random, 700, 1100);
  return c;
}

// One conversion: its outcome (status and rounded value).
inline calc::TOutcome Convert(calc::TFormulaChoice formula, std::int32_t from, long double value,
                              std::int32_t to, const TConditions& c) {
  calc::TCalcState state;
  state.Formula = formula;
  state.InputValue = value;
  state.InputTempK = c.InputTempK;
  state.OutputTempK = c.OutputTempK;
  state.InputPressure = c.InputPressure;
  state.OutputPressure = c.OutputPressure;
  return calc::Calculate(state, from, to);
}

inline bool IsNumber(const calc::TOutcome& outcome) {
  return outcome.Status == calc::TOutcomeStatus::osNumber;
}

// The outcome as the window shows it, for messages.
inline std::string Shown(const calc::TOutcome& outcome) {
  return calc::OutcomeText(outcome, ".");
}

// The test name of a (row, formula) parameter: the row's name and the formula set's.
template <typename TParamInfo>
std::string RowAndFormulaName(const TParamInfo& info) {
  return std::string(std::get<0>(info.param).Name) +
         (std::get<1>(info.param) == calc::kFormulaWmo ? "Wmo" : "GoffGratch");
}

}  // namespace humix::properties
