#include "cli/single_conversion.h"

#include "calc/recalculate.h"
#include "cli/batch.h"
#include "cli/conversion.h"

namespace humix::cli {

int RunSingleConversion(const std::array<std::optional<std::string>, kFieldCount>& options,
                        std::FILE* out, std::FILE* err) {
  bool missing = false;
  for (TField required : {TField::From, TField::Value, TField::To}) {
    if (!options[static_cast<std::size_t>(required)]) {
      std::fprintf(err, "humix-convert: --%s is required (or use --batch)\n",
                   FieldName(required).data());
      missing = true;
    }
  }
  if (missing) return kExitUsage;
  TFieldTexts texts;
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    texts[f] =
        options[f] ? std::string_view(*options[f]) : DefaultFieldText(static_cast<TField>(f));
  }

  TFieldConversion conversion = Convert(texts);
  if (!conversion.Errors.empty()) {
    for (const TFieldError& error : conversion.Errors) {
      std::fprintf(err, "humix-convert: --%s: %s\n", FieldName(error.Field).data(),
                   error.Message.c_str());
    }
    return kExitUsage;
  }
  std::fprintf(out, "%s\n", conversion.Result.c_str());
  return conversion.Outcome.Status == calc::TOutcomeStatus::osFailure ? kExitFailed : kExitOk;
}

}  // namespace humix::cli
