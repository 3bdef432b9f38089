// The uncertainty of one conversion as the converter prints it: "value ± U (k = 2)" with its
// budget as a small table, or the same as one JSON object for programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uncertainty/budget.h"
#include "uncertainty/monte_carlo.h"

namespace humix::cli {

// The unit of each budget input as the user stated it ("%", "°C", "kPa", …; "1" for the
// relative deviations of the formulation and the enhancement factor), in budget input order.
struct TBudgetUnits {
  std::string Result;               // the unit of the result
  std::vector<std::string> Inputs;  // one per budget line's input, by its name
  std::vector<std::string> Names;   // the input names the units belong to
};

// "9.27 ± 0.19 °C (k = 2)": U with two significant digits (JCGM 100:2008, 7.2.6) and the value
// rounded to the same decimal place; the decimal separator as given.
std::string FormatUncertainResult(const uncertainty::TBudget& budget, std::string_view unit,
                                  char decimalSeparator);

// The budget table: one line per input with its standard uncertainty, sensitivity coefficient,
// contribution and share of the variance, under a header line; each line ends in a newline.
std::string FormatBudgetTable(const uncertainty::TBudget& budget, const TBudgetUnits& units,
                              char decimalSeparator);

// The Monte Carlo check in three lines: its mean and standard deviation, its shortest coverage
// interval, and the first-order interval with the verdict; each line within 80 columns, the
// first and the last broken after their colon (five lines at most) where they would be wider.
std::string FormatMonteCarlo(const uncertainty::TMonteCarloResult& mc, std::string_view unit,
                             char decimalSeparator);

// One JSON object: value, u (combined standard uncertainty), U, k, budget (input, u, c,
// contribution, share) and, when it ran, monte_carlo (trials, failed, mean, sd, low, high,
// agrees); numbers in the shortest form that reads back to the same double.
std::string BudgetJson(const uncertainty::TBudget& budget,
                       const std::optional<uncertainty::TMonteCarloResult>& mc);

}  // namespace humix::cli
