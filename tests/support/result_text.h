// The shape of every text the engine can show as a result, for the oracles of tests and fuzzers.
#pragma once

#include <string_view>

namespace humix::support {

// Whether text is a result the engine can give with decimalSeparator: the text of an
// out-of-range or a failed outcome, or a number in the general format (an optional minus, no
// leading or trailing zeros in the fraction, or "E" notation with a nonzero mantissa digit).
bool IsResultText(std::string_view text, std::string_view decimalSeparator);

}  // namespace humix::support
