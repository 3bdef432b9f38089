#include "cli/single_conversion.h"

#include <string_view>
#include <vector>

#include "calc/recalculate.h"
#include "cli/batch.h"
#include "cli/conversion.h"
#include "cli/reference_conversion.h"
#include "cli/uncertain_conversion.h"

namespace humix::cli {
namespace {

void ReportFieldErrors(const std::vector<TFieldError>& errors, std::FILE* err) {
  for (const TFieldError& error : errors) {
    std::fprintf(err, "humix-convert: --%s: %s\n", FieldName(error.Field).data(),
                 error.Message.c_str());
  }
}

// Each output measure with its budget, by the reference model.
int RunUncertain(TFieldTexts& texts, const std::vector<std::string_view>& outputs,
                 const TUncertaintyOptions& options, char decimalSeparator, std::FILE* out,
                 std::FILE* err) {
  if (!UsesReferenceModel(texts)) {
    std::fprintf(err, "humix-convert: an uncertainty needs --model reference\n");
    return kExitUsage;
  }
  std::vector<std::string> messages;
  const std::optional<uncertainty::TConversionUncertainties> u =
      ReadUncertainties(options, messages);
  if (!u) {
    for (const std::string& message : messages)
      std::fprintf(err, "humix-convert: %s\n", message.c_str());
    return kExitUsage;
  }
  int status = kExitOk;
  for (std::string_view output : outputs) {
    texts[static_cast<std::size_t>(TField::To)] = output;
    std::vector<TFieldError> errors;
    const std::optional<TReferenceRequest> request = ReadReferenceFields(texts, errors);
    if (!request) {
      ReportFieldErrors(errors, err);
      return kExitUsage;
    }
    if (outputs.size() > 1 && !options.Json && output != outputs.front()) std::fputs("\n", out);
    const std::string_view label = outputs.size() > 1 ? output : std::string_view();
    if (WriteUncertainConversion(*request, *u, options, decimalSeparator, label, out, err) !=
        kExitOk) {
      status = kExitFailed;
    }
  }
  return status;
}

}  // namespace

int RunSingleConversion(const std::array<std::optional<std::string>, kFieldCount>& options,
                        char decimalSeparator, std::FILE* out, std::FILE* err,
                        calc::TStepPolicy policy, const TUncertaintyOptions& uncertainty) {
  bool missing = false;
  for (TField required : {TField::From, TField::Value, TField::To}) {
    if (!options[static_cast<std::size_t>(required)]) {
      std::fprintf(err, "humix-convert: --%s is required (or use --batch)\n",
                   FieldName(required).data());
      missing = true;
    }
  }
  if (missing) return kExitUsage;
  std::vector<std::string_view> outputs =
      SplitMeasureList(*options[static_cast<std::size_t>(TField::To)]);
  for (std::string_view output : outputs) {
    std::string message = CheckField(TField::To, output);
    if (!message.empty()) {
      std::fprintf(err, "humix-convert: --to: %s\n", message.c_str());
      missing = true;
    }
  }
  if (missing) return kExitUsage;

  TFieldTexts texts;
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    texts[f] =
        options[f] ? std::string_view(*options[f]) : DefaultFieldText(static_cast<TField>(f));
  }
  if (uncertainty.Requested())
    return RunUncertain(texts, outputs, uncertainty, decimalSeparator, out, err);
  std::string lines;
  int status = kExitOk;
  for (std::string_view output : outputs) {
    texts[static_cast<std::size_t>(TField::To)] = output;
    TFieldConversion conversion = Convert(texts, std::string_view(&decimalSeparator, 1), policy);
    if (!conversion.Errors.empty()) {  // the same for every output measure
      ReportFieldErrors(conversion.Errors, err);
      return kExitUsage;
    }
    if (conversion.Outcome.Status == calc::TOutcomeStatus::osFailure) status = kExitFailed;
    if (!conversion.Message.empty()) {  // the reference model's warnings or error
      std::fprintf(err, "humix-convert: %s%s\n",
                   outputs.size() > 1 ? (std::string(output) + ": ").c_str() : "",
                   conversion.Message.c_str());
    }
    if (!conversion.Result.empty()) lines += conversion.Result + "\n";
  }
  std::fputs(lines.c_str(), out);
  return status;
}

}  // namespace humix::cli
