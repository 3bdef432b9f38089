// What the converter's command line asks of a conversion's uncertainty (reference model only).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace humix::batch {

// The stated standard uncertainties, each optional and read as a number in its quantity's unit.
enum TUncertaintyField : std::size_t {
  ufValue,  // --u-value, in the unit of the input measure
  ufTIn,    // --u-t-in, in --t-unit
  ufTOut,   // --u-t-out, in --t-unit
  ufPIn,    // --u-p-in, in --p-in-unit
  ufPOut,   // --u-p-out, in --p-out-unit
  kUncertaintyFieldCount,
};
inline constexpr std::array<std::string_view, kUncertaintyFieldCount> kUncertaintyOptionNames = {
    "u-value", "u-t-in", "u-t-out", "u-p-in", "u-p-out"};

struct TUncertaintyOptions {
  std::array<std::optional<std::string>, kUncertaintyFieldCount> Texts;
  bool Formulation = true;           // --u-formula on|off: the formulation's and f's own
  double CoverageFactor = 2.0;       // --coverage-factor K, more than 0
  std::size_t MonteCarloTrials = 0;  // --monte-carlo N; 0: no Monte Carlo check
  std::uint64_t Seed = 1;            // --seed of the Monte Carlo draws
  bool Json = false;                 // --format json
  bool Budget = false;               // --budget: the budget's columns in a batch

  // True when a standard uncertainty, the Monte Carlo check or the JSON form is asked for: the
  // conversion then carries its budget.
  bool Requested() const {
    for (const std::optional<std::string>& text : Texts) {
      if (text) return true;
    }
    return MonteCarloTrials > 0 || Json || Budget;
  }
};

}  // namespace humix::batch
