// Numbers of the fields read from their texts and written back as texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace humix::conversion {

// A number field's text as the reference model reads it: true with the finite double in value,
// or false (the message is then NotANumberMessage(text)). Spaces around the number are ignored;
// "." or "," is the decimal separator; the common forms read quickly and correctly rounded, any
// other text as the classic model's decimal reader reads it. Not an optional: GCC 12 hands an
// optional<double> back through a byte stored and a word loaded, a stalled store forwarding on
// every cell.
bool ReadNumber(std::string_view text, double& value);

// A stated standard uncertainty's text (--u-value, --u-t-in, ...): true with the finite double,
// 0 or more, in value; false otherwise (the message is then NotAStandardUncertaintyMessage(text)).
// Read with "." as the decimal separator, as the classic model's decimal reader reads it.
bool ReadStandardUncertainty(std::string_view text, double& value);
std::string NotAStandardUncertaintyMessage(std::string_view text);

// The message for a coverage factor that is not a number above 0 (--coverage-factor).
inline constexpr std::string_view kNotACoverageFactorMessage = "the factor is not a number above 0";

// value with digits significant digits (1 to 17) in the shortest of the fixed and scientific
// forms, with decimalSeparator; never "-0".
std::string SignificantText(double value, int digits, char decimalSeparator);

// Room for the text of one number (ExactNumberText).
using TNumberBuffer = std::array<char, 64>;

// A text that reads back, correctly rounded, as the extended value of x: so a text reader sees
// the double's exact binary value ("0.1" would read as a different extended number than the
// double 0.1 is). It is x's exact value to 21 significant digits, which tell every 64-bit
// significand from its neighbours, with trailing zeros dropped ("5e+01" for 50). "inf", "-inf"
// and "nan" for those values, which no field reads.
std::string_view ExactNumberText(double x, TNumberBuffer& buffer);

}  // namespace humix::conversion
