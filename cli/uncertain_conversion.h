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

#include "batch/uncertainty_options.h"
#include "cli/exit_status.h"
#include "cli/uncertainty_report.h"
#include "conversion/reference_request.h"
#include "uncertainty/conversion_budget.h"

namespace humix::cli {

// The unit of the request's result and of each budget input as the user states it.
TBudgetUnits BudgetUnitsOf(const conversion::TReferenceRequest& request);

// Converts with the budget and writes it: "value ± U (k = 2)" (after "LABEL: " when a label is
// given), a blank line and the budget table, then the Monte Carlo check when asked for; with Json
// one JSON object on one line. The numbers with decimalSeparator (JSON always with "."). Returns
// kExitOk (warnings on err), kExitFailed with the reason on err when the conversion has no result.
int WriteUncertainConversion(const conversion::TReferenceRequest& request,
                             const uncertainty::TConversionUncertainties& uncertainties,
                             const batch::TUncertaintyOptions& options, char decimalSeparator,
                             std::string_view label, std::FILE* out, std::FILE* err);

}  // namespace humix::cli
