#include "conversion/result_words.h"

#include "reference/model.h"
#include "reference/names.h"

namespace humix::conversion {
namespace {

namespace ref = humix::reference;

constexpr ref::TWarning kWarnings[] = {ref::TWarning::rwOutsideValidity,
                                       ref::TWarning::rwSupersaturated,
                                       ref::TWarning::rwNegativeHumidity};

std::string_view WarningMessage(ref::TWarning warning) {
  switch (warning) {
    case ref::TWarning::rwOutsideValidity:
      return "warning: a formula used outside its range of validity";
    case ref::TWarning::rwSupersaturated:
      return "warning: supersaturated at the output state (rh above 100 %)";
    case ref::TWarning::rwNegativeHumidity:
      return "warning: a negative humidity (a water-vapour partial pressure below 0)";
  }
  return "";
}

bool Has(std::uint8_t warnings, ref::TWarning warning) {
  return (warnings & static_cast<std::uint8_t>(warning)) != 0;
}

}  // namespace

std::string WarningsWord(std::uint8_t warnings) {
  std::string word;
  for (ref::TWarning warning : kWarnings) {
    if (!Has(warnings, warning)) continue;
    if (!word.empty()) word += '+';
    word += ref::WarningName(warning);
  }
  return word.empty() ? std::string("ok") : word;
}

std::string WarningsMessage(std::uint8_t warnings) {
  std::string message;
  for (ref::TWarning warning : kWarnings) {
    if (!Has(warnings, warning)) continue;
    if (!message.empty()) message += "; ";
    message += WarningMessage(warning);
  }
  return message;
}

std::string StatusWord(const TConversionResult& result) {
  switch (result.Status) {
    case TResultStatus::rsNumber:
      return WarningsWord(result.Warnings);
    case TResultStatus::rsOutOfRange:
      return "out-of-range";
    case TResultStatus::rsError:
      if (result.Model == TModelKind::mkReference) return "error(" + result.Reason + ")";
      return "error";
    case TResultStatus::rsUnread:
      break;
  }
  return "bad-value";
}

std::string ResultMessage(const TConversionResult& result) {
  switch (result.Status) {
    case TResultStatus::rsNumber:
      return WarningsMessage(result.Warnings);
    case TResultStatus::rsOutOfRange:
      return "out-of-range: " + result.Reason;
    case TResultStatus::rsError:
      return "error: " + result.Reason;
    case TResultStatus::rsUnread:
      break;
  }
  return {};
}

}  // namespace humix::conversion
