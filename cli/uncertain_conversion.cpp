#include "cli/uncertain_conversion.h"

#include <cmath>

#include "calc/parse_decimal.h"
#include "cli/batch_settings.h"
#include "cli/uncertainty_report.h"
#include "conversion/numbers.h"
#include "conversion/result_words.h"
#include "reference/reference.h"

namespace humix::cli {
namespace {

namespace ref = humix::reference;

// The symbol of a temperature unit.
std::string TemperatureUnitText(ref::TTemperatureUnit unit) {
  switch (unit) {
    case ref::TTemperatureUnit::tuCelsius:
      return "°C";
    case ref::TTemperatureUnit::tuKelvin:
      return "K";
    case ref::TTemperatureUnit::tuFahrenheit:
      return "°F";
  }
  return "";
}

// The unit of a measure as the request shows it: --t-unit for a temperature measure, --pv-unit
// for the partial pressure, the model's own unit otherwise.
std::string ShownUnit(const conversion::TReferenceRequest& request, ref::TMeasure measure) {
  if (ref::IsTemperatureMeasure(measure)) return TemperatureUnitText(request.TemperatureUnit);
  if (measure == ref::TMeasure::rmPartialPressure) return std::string(request.PvUnit.Name);
  return std::string(ref::MeasureUnit(measure));
}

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
    const std::optional<long double> number = calc::TryParseDecimal(*options.Texts[f], ".");
    if (!number || !std::isfinite(static_cast<double>(*number)) || *number < 0) {
      errors.push_back("--" + std::string(kUncertaintyOptionNames[f]) + ": '" + *options.Texts[f] +
                       "' is not a standard uncertainty (a number, 0 or more)");
      read = false;
      continue;
    }
    u[f] = static_cast<double>(*number);
  }
  if (!read) return std::nullopt;
  return uncertainty::TConversionUncertainties{u[ufValue], u[ufTIn],  u[ufTOut],
                                               u[ufPIn],   u[ufPOut], options.Formulation};
}

TBudgetUnits BudgetUnitsOf(const conversion::TReferenceRequest& request) {
  TBudgetUnits units;
  units.Result = ShownUnit(request, request.To);
  const std::string t = TemperatureUnitText(request.TemperatureUnit);
  units.Inputs = {ShownUnit(request, request.From),   t,   t,  std::string(request.PInUnit.Name),
                  std::string(request.POutUnit.Name), "1", "1"};
  for (std::string_view name : uncertainty::kConversionInputNames) units.Names.emplace_back(name);
  return units;
}

int WriteUncertainConversion(const conversion::TReferenceRequest& request,
                             const uncertainty::TConversionUncertainties& uncertainties,
                             const TUncertaintyOptions& options, char decimalSeparator,
                             std::string_view label, std::FILE* out, std::FILE* err) {
  const uncertainty::TConversionQuantities quantities = conversion::ConversionQuantities(request);
  uncertainty::TConversionBudget budget;
  try {
    budget = uncertainty::ConversionBudget(quantities, uncertainties, options.CoverageFactor);
  } catch (const ref::TReferenceError& error) {
    std::fprintf(err, "humix-convert: error: %s\n", error.what());
    return kExitFailed;
  }
  const std::string warnings = conversion::WarningsMessage(budget.Warnings);
  if (!warnings.empty()) std::fprintf(err, "humix-convert: %s\n", warnings.c_str());
  std::optional<uncertainty::TMonteCarloResult> mc;
  if (options.MonteCarloTrials > 0) {
    uncertainty::TMonteCarloOptions mcOptions;
    mcOptions.Trials = options.MonteCarloTrials;
    mcOptions.Seed = options.Seed;
    mc = uncertainty::ConversionMonteCarlo(quantities, uncertainties, budget.Budget, mcOptions);
  }
  const TBudgetUnits units = BudgetUnitsOf(request);
  std::string text;
  if (options.Json) {
    text = BudgetJson(budget.Budget, mc) + "\n";
  } else {
    if (!label.empty()) text = std::string(label) + ": ";
    text += FormatUncertainResult(budget.Budget, units.Result, decimalSeparator) + "\n\n" +
            FormatBudgetTable(budget.Budget, units, decimalSeparator);
    if (mc) text += "\n" + FormatMonteCarlo(*mc, units.Result, decimalSeparator);
  }
  std::fputs(text.c_str(), out);
  return kExitOk;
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
                                          const TUncertaintyOptions& options,
                                          char decimalSeparator) {
  const std::vector<std::string_view> inputs = BudgetInputs(u);
  std::vector<std::string> cells(2 + (options.Budget ? inputs.size() * kBudgetColumns.size() : 0));
  uncertainty::TBudget budget;
  try {
    budget = uncertainty::ConversionBudget(conversion::ConversionQuantities(request), u,
                                           options.CoverageFactor)
                 .Budget;
  } catch (const ref::TReferenceError&) {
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

}  // namespace humix::cli
