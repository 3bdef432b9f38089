// The uncertainty that a batch's rows carry (reference model only): the stated standard
// uncertainties as they read, and the batch's uncertainty columns after each result column.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_settings.h"
#include "batch/uncertainty_options.h"
#include "conversion/reference_request.h"
#include "uncertainty/conversion_budget.h"

namespace humix::batch {

// The standard uncertainties as they read; each text that does not read (not a number, negative,
// not finite) adds its message to errors under the option's name.
std::optional<uncertainty::TConversionUncertainties> ReadUncertainties(
    const TUncertaintyOptions& options, std::vector<std::string>& errors);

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

// Why a conversion of the classic model has no uncertainty (the batch's and the single
// conversion's message alike).
inline constexpr std::string_view kUncertaintyNeedsReference =
    "an uncertainty needs --model reference";

// The cells of those columns for one row's conversion, numbers with the request's significant
// digits and decimalSeparator; cells of inputs outside the row's budget are empty. Empty cells
// throughout when the budget fails; error is then its reason (otherwise emptied).
std::vector<std::string> UncertaintyCells(const conversion::TReferenceRequest& request,
                                          const uncertainty::TConversionUncertainties& u,
                                          const TUncertaintyOptions& options, char decimalSeparator,
                                          std::string& error);

}  // namespace humix::batch
