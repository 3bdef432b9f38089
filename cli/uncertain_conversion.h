// A reference-model conversion with its uncertainty, as the converter reads it from its options
// and prints it: the first-order budget, and the Monte Carlo check when asked for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_settings.h"
#include "cli/uncertainty_options.h"
#include "cli/uncertainty_report.h"
#include "conversion/reference_request.h"
#include "uncertainty/conversion_budget.h"

namespace humix::cli {

// The standard uncertainties as they read; each text that does not read (not a number, negative,
// not finite) adds its message to errors under the option's name.
std::optional<uncertainty::TConversionUncertainties> ReadUncertainties(
    const TUncertaintyOptions& options, std::vector<std::string>& errors);

// The unit of the request's result and of each budget input as the user states it.
TBudgetUnits BudgetUnitsOf(const conversion::TReferenceRequest& request);

// Converts with the budget and writes it: "value ± U (k = 2)" (after "LABEL: " when a label is
// given), a blank line and the budget table, then the Monte Carlo check when asked for; with Json
// one JSON object on one line. The numbers with decimalSeparator (JSON always with "."). Returns
// kExitOk (warnings on err), kExitFailed with the reason on err when the conversion has no result.
int WriteUncertainConversion(const conversion::TReferenceRequest& request,
                             const uncertainty::TConversionUncertainties& uncertainties,
                             const TUncertaintyOptions& options, char decimalSeparator,
                             std::string_view label, std::FILE* out, std::FILE* err);

// The uncertainties of a batch's rows when its settings ask for them (they were read when the
// command line was checked), otherwise nothing.
std::optional<uncertainty::TConversionUncertainties> BatchUncertainties(
    const TBatchSettings& settings);

// The batch's uncertainty columns after a result column: "u" and "U", then with --budget for
// each input of the budget its "u(INPUT)", "c(INPUT)", "contribution(INPUT)" and
// "share(INPUT)"; each name after "NAME " (the result column's name) when there are several
// result columns.
std::vector<std::string> UncertaintyColumnNames(std::string_view resultColumn, bool several,
                                                const uncertainty::TConversionUncertainties& u,
                                                const TUncertaintyOptions& options);

// The cells of those columns for one row's conversion, numbers with the request's significant
// digits and decimalSeparator; cells of inputs outside the row's budget are empty. Empty cells
// throughout when the conversion has no result.
std::vector<std::string> UncertaintyCells(const conversion::TReferenceRequest& request,
                                          const uncertainty::TConversionUncertainties& u,
                                          const TUncertaintyOptions& options,
                                          char decimalSeparator);

}  // namespace humix::cli
