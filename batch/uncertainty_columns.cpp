#include "batch/uncertainty_columns.h"

#include <array>
#include <cmath>

#include "conversion/numbers.h"
#include "reference/reference.h"

namespace humix::batch {
namespace {

namespace ref = humix::reference;

// The figures of each budget input in the batch's budget columns.
constexpr std::array<std::string_view, 4> kBudgetColumns = {"u", "c", "contribution", "share"};

// The inputs that the budget may hold: those with a stated uncertainty above 0, and the
// formulation and the enhancement factor when they are included.
std::vector<std::string_view> BudgetInputs(const uncertainty::TConversionUncertainties& u) {
  const double stated[] = {u.Value, u.TIn, u.TOut, u.PIn, u.POut};
  std::vector<std::string_view> inputs;
  for (std::size_t i = 0; i < std::size(stated); ++i) {
    if (stated[i] > 0) inputs.push_back(uncertainty::kConversionInputNames[i]);
  }
  if (u.Formulation) {
    inputs.push_back(uncertainty::kConversionInputNames[uncertainty::ciFormulation]);
    inputs.push_back(uncertainty::kConversionInputNames[uncertainty::ciEnhancement]);
  }
  return inputs;
}

}  // namespace

std::optional<uncertainty::TConversionUncertainties> ReadUncertainties(
    const TUncertaintyOptions& options, std::vector<std::string>& errors) {
  std::array<double, kUncertaintyFieldCount> u{};
  bool read = true;
  for (std::size_t f = 0; f < kUncertaintyFieldCount; ++f) {
    if (!options.Texts[f]) continue;
    if (!conversion::ReadStandardUncertainty(*options.Texts[f], u[f])) {
      errors.push_back("--" + std::string(kUncertaintyOptionNames[f]) + ": " +
                       conversion::NotAStandardUncertaintyMessage(*options.Texts[f]));
      read = false;
    }
  }
  if (!read) return std::nullopt;
  return uncertainty::TConversionUncertainties{u[ufValue], u[ufTIn],  u[ufTOut],
                                               u[ufPIn],   u[ufPOut], options.Formulation};
}

std::optional<uncertainty::TConversionUncertainties> BatchUncertainties(
    const TBatchSettings& settings) {
  if (!settings.Uncertainty.Requested()) return std::nullopt;
  std::vector<std::string> errors;
  return ReadUncertainties(settings.Uncertainty, errors);
}

std::vector<std::string> UncertaintyColumnNames(std::string_view resultColumn, bool several,
                                                const uncertainty::TConversionUncertainties& u,
                                                const TUncertaintyOptions& options) {
  const std::string prefix = several ? std::string(resultColumn) + " " : std::string();
  std::vector<std::string> names = {prefix + "u", prefix + "U"};
  if (!options.Budget) return names;
  for (std::string_view input : BudgetInputs(u)) {
    for (std::string_view column : kBudgetColumns) {
      names.push_back(prefix + std::string(column) + "(" + std::string(input) + ")");
    }
  }
  return names;
}

std::vector<std::string> UncertaintyCells(const conversion::TReferenceRequest& request,
                                          const uncertainty::TConversionUncertainties& u,
                                          const TUncertaintyOptions& options, char decimalSeparator,
                                          std::string& error) {
  error.clear();
  const std::vector<std::string_view> inputs = BudgetInputs(u);
  std::vector<std::string> cells(2 + (options.Budget ? inputs.size() * kBudgetColumns.size() : 0));
  uncertainty::TBudget budget;
  try {
    budget = uncertainty::ConversionBudget(conversion::ConversionQuantities(request), u,
                                           options.CoverageFactor)
                 .Budget;
  } catch (const ref::TReferenceError& failure) {
    error = failure.what();
    return cells;
  }
  const auto number = [&](double v) {
    return conversion::SignificantText(v, request.Digits, decimalSeparator);
  };
  cells[0] = number(budget.U);
  cells[1] = number(budget.Expanded);
  if (!options.Budget) return cells;
  for (const uncertainty::TBudgetLine& line : budget.Lines) {
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      if (inputs[i] != line.Name) continue;
      std::string* cell = &cells[2 + i * kBudgetColumns.size()];
      cell[0] = number(line.U);
      cell[1] = number(line.C);
      cell[2] = number(line.Contribution);
      cell[3] = number(line.Share);
    }
  }
  return cells;
}

}  // namespace humix::batch
