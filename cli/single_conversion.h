// One conversion from the fields given on the command line.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "batch/uncertainty_options.h"
#include "calc/searches.h"
#include "cli/exit_status.h"
#include "conversion/field_names.h"

namespace humix::cli {

// Converts with the given option texts (the fields not given take their defaults) and writes
// the result and a newline to out, numbers with decimalSeparator; when --to lists several
// output measures ("dew-point,mass-ratio"), one result line per measure in the order given.
// A result without a number writes its status word and reason to err ("humix-convert:
// out-of-range: a dew or frost point outside -150 to 50 °C", "humix-convert: error: ...") and no
// line to out, or with resultTexts the window's text ("Вне диапазона", "Ошибка") as its line.
// Returns kExitOk when every result is a number or out of range, kExitFailed when one is an
// error, kExitUsage (with messages on err, nothing on out) when a required field is missing or
// a field does not read.
// When `uncertainty` asks for an uncertainty (the reference model only: otherwise kExitUsage),
// each result is written with its budget (WriteUncertainConversion) in place of the number.
int RunSingleConversion(
    const std::array<std::optional<std::string>, conversion::kFieldCount>& options,
    char decimalSeparator, std::FILE* out, std::FILE* err,
    calc::TStepPolicy policy = calc::TStepPolicy::spUntilSettled,
    const batch::TUncertaintyOptions& uncertainty = {}, bool resultTexts = false);

}  // namespace humix::cli
