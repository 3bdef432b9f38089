#include "python/uncertainty_bindings.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/reference_request.h"
#include "python/call_fields.h"
#include "python/signal_stop.h"
#include "reference/reference.h"
#include "uncertainty/conversion_budget.h"

namespace humix::python {
namespace {

namespace py = pybind11;
namespace unc = humix::uncertainty;

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// The status codes, as the conversion functions give them.
constexpr std::uint8_t kCodeOk = 0;
constexpr std::uint8_t kCodeError = 2;
constexpr std::uint8_t kCodeBadValue = 3;
constexpr std::uint8_t kOutsideValidityFlag = 0x10;
constexpr std::uint8_t kSupersaturatedFlag = 0x20;

std::uint8_t WarningFlags(std::uint8_t warnings) {
  std::uint8_t flags = 0;
  if (warnings & static_cast<std::uint8_t>(reference::TWarning::rwOutsideValidity)) {
    flags |= kOutsideValidityFlag;
  }
  if (warnings & static_cast<std::uint8_t>(reference::TWarning::rwSupersaturated)) {
    flags |= kSupersaturatedFlag;
  }
  return flags;
}

// The standard uncertainties of value, t-in, t-out, p-in and p-out, in that order.
using TStatedUncertainties = std::array<double, 5>;

unc::TConversionUncertainties Uncertainties(const TStatedUncertainties& u, bool formulation) {
  return {u[0], u[1], u[2], u[3], u[4], formulation};
}

// The budget of one set of fields, or what kept it from being made.
struct TBudgetOutcome {
  std::optional<unc::TConversionQuantities> Quantities;
  std::optional<unc::TConversionBudget> Budget;
  std::vector<conversion::TFieldError> Errors;  // the fields that do not read
  std::string Failure;                          // why the conversion has no result
};

TBudgetOutcome Budget(const conversion::TFieldTexts& texts, const TStatedUncertainties& u,
                      bool formulation, double k) {
  TBudgetOutcome outcome;
  std::optional<conversion::TReferenceRequest> request =
      conversion::ReadReferenceFields(texts, outcome.Errors);
  if (!request) return outcome;
  outcome.Quantities = conversion::ConversionQuantities(*request);
  try {
    outcome.Budget = unc::ConversionBudget(*outcome.Quantities, Uncertainties(u, formulation), k);
  } catch (const std::exception& failure) {
    outcome.Failure = failure.what();
  }
  return outcome;
}

py::dict MonteCarloDict(const unc::TMonteCarloResult& mc) {
  py::dict d;
  d["trials"] = mc.Trials;
  d["failed"] = mc.Failed;
  d["mean"] = mc.Mean;
  d["sd"] = mc.Sd;
  d["low"] = mc.Low;
  d["high"] = mc.High;
  d["gum_low"] = mc.GumLow;
  d["gum_high"] = mc.GumHigh;
  d["tolerance"] = mc.Tolerance;
  d["agrees"] = mc.Agrees;
  d["verdict"] = std::string(unc::VerdictText(mc.Verdict));
  return d;
}

// The budget of one set of fields as a dict: errors [(field name, message)] when a field does
// not read, error (the reason) when the conversion has no result, otherwise value, u, expanded,
// k, warnings (the status code's flags), lines [(input, u, c, contribution, share)] and, for
// trials > 0, monte_carlo.
py::dict UncertaintyBudget(const py::sequence& names, const py::sequence& fields,
                           const TStatedUncertainties& u, bool formulation, double k,
                           std::size_t trials, std::uint64_t seed, unsigned threads) {
  const TCallFields call(names, fields, 1);
  std::vector<TNumberBuffer> buffers;
  TBudgetOutcome outcome;
  std::optional<unc::TMonteCarloResult> mc;
  const std::function<bool()> stop = SignalStop();
  bool stopped = false;
  {
    py::gil_scoped_release released;
    outcome = Budget(call.Texts(0, buffers), u, formulation, k);
    if (outcome.Budget && trials > 0) {
      unc::TMonteCarloOptions options;
      options.Trials = trials;
      options.Seed = seed;
      options.Threads = threads;
      options.Stop = stop;
      try {
        mc = unc::ConversionMonteCarlo(*outcome.Quantities, Uncertainties(u, formulation),
                                       outcome.Budget->Budget, options);
      } catch (const unc::TMonteCarloStopped&) {
        stopped = true;  // a signal's handler raised: its exception goes on below, GIL held
      }
    }
  }
  if (stopped) ThrowStopped();
  py::dict d;
  if (!outcome.Errors.empty()) {
    py::list errors;
    for (const conversion::TFieldError& error : outcome.Errors) {
      errors.append(py::make_tuple(std::string(conversion::FieldName(error.Field)), error.Message));
    }
    d["errors"] = errors;
    return d;
  }
  if (!outcome.Budget) {
    d["error"] = outcome.Failure;
    return d;
  }
  const unc::TBudget& budget = outcome.Budget->Budget;
  d["value"] = budget.Value;
  d["u"] = budget.U;
  d["expanded"] = budget.Expanded;
  d["k"] = budget.K;
  d["warnings"] = WarningFlags(outcome.Budget->Warnings);
  py::list lines;
  for (const unc::TBudgetLine& line : budget.Lines) {
    lines.append(py::make_tuple(line.Name, line.U, line.C, line.Contribution, line.Share));
  }
  d["lines"] = lines;
  if (mc) d["monte_carlo"] = MonteCarloDict(*mc);
  return d;
}

// The budgets of count elements on `threads` threads without the GIL: each field a scalar or a
// one-dimensional array of count elements, each stated uncertainty a float64 array of count
// elements. Returns value, u and expanded (NaN without a result), the status codes, and the
// sensitivity coefficients and contributions as count × inputs arrays (0 for an input without
// uncertainty, NaN without a result), the inputs in the order of the names returned last.
py::tuple UncertaintyArray(
    const py::sequence& names, const py::sequence& fields,
    const std::array<py::array_t<double, py::array::c_style | py::array::forcecast>, 5>& u,
    bool formulation, double k, std::size_t count, unsigned threads) {
  const TCallFields call(names, fields, count);
  for (const auto& array : u) {
    if (array.ndim() != 1 || static_cast<std::size_t>(array.shape(0)) != count) {
      throw py::value_error("a stated uncertainty needs one element per result");
    }
  }
  constexpr std::size_t kInputs = unc::kConversionInputCount;
  const auto n = static_cast<py::ssize_t>(count);
  py::array_t<double> values(n), combined(n), expanded(n);
  py::array_t<std::uint8_t> codes(n);
  py::array_t<double> coefficients({n, static_cast<py::ssize_t>(kInputs)});
  py::array_t<double> contributions({n, static_cast<py::ssize_t>(kInputs)});
  double* valueData = values.mutable_data();
  double* combinedData = combined.mutable_data();
  double* expandedData = expanded.mutable_data();
  std::uint8_t* codeData = codes.mutable_data();
  double* coefficientData = coefficients.mutable_data();
  double* contributionData = contributions.mutable_data();
  std::array<const double*, 5> uData;
  for (std::size_t i = 0; i < u.size(); ++i) uData[i] = u[i].data();
  call.ForEachElement(threads, [&](std::size_t i, const conversion::TFieldTexts& texts) {
    TStatedUncertainties stated;
    for (std::size_t q = 0; q < stated.size(); ++q) stated[q] = uData[q][i];
    const TBudgetOutcome outcome = Budget(texts, stated, formulation, k);
    double* c = coefficientData + i * kInputs;
    double* contribution = contributionData + i * kInputs;
    if (!outcome.Budget) {
      valueData[i] = combinedData[i] = expandedData[i] = kNoNumber;
      codeData[i] = outcome.Errors.empty() ? kCodeError : kCodeBadValue;
      for (std::size_t j = 0; j < kInputs; ++j) c[j] = contribution[j] = kNoNumber;
      return;
    }
    const unc::TBudget& budget = outcome.Budget->Budget;
    valueData[i] = budget.Value;
    combinedData[i] = budget.U;
    expandedData[i] = budget.Expanded;
    codeData[i] = kCodeOk | WarningFlags(outcome.Budget->Warnings);
    for (std::size_t j = 0; j < kInputs; ++j) c[j] = contribution[j] = 0;
    for (const unc::TBudgetLine& line : budget.Lines) {
      for (std::size_t j = 0; j < kInputs; ++j) {
        if (line.Name != unc::kConversionInputNames[j]) continue;
        c[j] = line.C;
        contribution[j] = line.Contribution;
      }
    }
  });
  py::list inputNames;
  for (std::string_view name : unc::kConversionInputNames) inputNames.append(std::string(name));
  return py::make_tuple(std::move(values), std::move(combined), std::move(expanded),
                        std::move(codes), std::move(coefficients), std::move(contributions),
                        std::move(inputNames));
}

}  // namespace

void BindUncertainty(py::module_& module) {
  module.def("uncertainty_budget", &UncertaintyBudget, py::arg("names"), py::arg("fields"),
             py::arg("u"), py::arg("formulation"), py::arg("k"), py::arg("trials"), py::arg("seed"),
             py::arg("threads"),
             "The first-order budget of one reference conversion: names and fields as for\n"
             "convert_fields, u the standard uncertainties of value, t-in, t-out, p-in and\n"
             "p-out in their units, formulation whether the formulation's and enhancement\n"
             "factor's own uncertainties enter, k the coverage factor; with trials > 0 also\n"
             "the Monte Carlo check (seed, threads; 0: every core). Returns a dict.");
  module.def("uncertainty_array", &UncertaintyArray, py::arg("names"), py::arg("fields"),
             py::arg("u"), py::arg("formulation"), py::arg("k"), py::arg("count"),
             py::arg("threads"),
             "The budgets of count reference conversions without the GIL. Returns (value, u,\n"
             "expanded, status codes, coefficients, contributions, input names).");
}

}  // namespace humix::python
