#include "tests/support/result_text.h"

#include <regex>
#include <string>

#include "calc/outcome.h"
#include "calc/recalculate.h"

namespace humix::support {

bool IsNumberText(std::string_view text, std::string_view decimalSeparator) {
  // The separator is taken out before the match, so a "." of another separator does not pass.
  if (decimalSeparator != "." && text.find('.') != std::string_view::npos) return false;
  std::string number;
  if (const auto at = text.find(decimalSeparator); at != std::string_view::npos) {
    number.append(text.substr(0, at));
    number.push_back('.');
    number.append(text.substr(at + decimalSeparator.size()));
  } else {
    number.append(text);
  }
  static const std::regex kNumber(
      R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?|-?[1-9](\.[0-9]*[1-9])?E-?[1-9][0-9]*)");
  return std::regex_match(number, kNumber);
}

bool IsResultText(std::string_view text, std::string_view decimalSeparator) {
  for (const calc::TOutcomeStatus status :
       {calc::TOutcomeStatus::osOutOfRange, calc::TOutcomeStatus::osFailure}) {
    if (text == calc::OutcomeText({status, 0}, decimalSeparator)) return true;
  }
  return IsNumberText(text, decimalSeparator);
}

}  // namespace humix::support
