#include "cli/single_conversion.h"

#include "calc/recalculate.h"
#include "cli/batch.h"
#include "cli/conversion.h"

namespace humix {

int RunSingleConversion(const std::array<std::optional<std::string>, kFieldCount>& options,
                        std::FILE* out, std::FILE* err) {
  TFieldTexts texts{};
  texts[static_cast<std::size_t>(TField::TIn)] = kDefaultTemperatureText;
  texts[static_cast<std::size_t>(TField::TOut)] = kDefaultTemperatureText;
  texts[static_cast<std::size_t>(TField::PIn)] = kDefaultPressureText;
  texts[static_cast<std::size_t>(TField::POut)] = kDefaultPressureText;
  texts[static_cast<std::size_t>(TField::PInUnit)] = kDefaultPressureUnitText;
  texts[static_cast<std::size_t>(TField::POutUnit)] = kDefaultPressureUnitText;
  texts[static_cast<std::size_t>(TField::Formula)] = kDefaultFormulaText;

  bool missing = false;
  for (TField required : {TField::From, TField::Value, TField::To}) {
    if (!options[static_cast<std::size_t>(required)]) {
      std::fprintf(err, "humix-convert: --%s is required (or use --batch)\n",
                   FieldName(required).data());
      missing = true;
    }
  }
  if (missing) return kExitUsage;
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    if (options[f]) texts[f] = *options[f];
  }

  TConversion conversion = Convert(texts);
  if (!conversion.Errors.empty()) {
    for (const TFieldError& error : conversion.Errors) {
      std::fprintf(err, "humix-convert: --%s: %s\n", FieldName(error.Field).data(),
                   error.Message.c_str());
    }
    return kExitUsage;
  }
  std::fprintf(out, "%s\n", conversion.Result.c_str());
  return conversion.Result == kErrorText ? kExitFailed : kExitOk;
}

}  // namespace humix
