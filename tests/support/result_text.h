// The shape of every text the engine can show as a result, for the oracles of tests and fuzzers.
#pragma once

#include <string_view>

namespace humix::support {

// Whether text is a number as the engine writes it with decimalSeparator: the general format (an
// optional minus, no leading zeros, no trailing zeros in the fraction, or "E" notation with a
// nonzero mantissa digit).
bool IsNumberText(std::string_view text, std::string_view decimalSeparator);

// Whether text is a result the engine can give with decimalSeparator: a number as above, or the
// text of an out-of-range or a failed outcome.
bool IsResultText(std::string_view text, std::string_view decimalSeparator);

}  // namespace humix::support
