// Numbers as the user types them: "." and "," both serve as the decimal separator.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace humix::calc {

// A text that is not a number. what() is "'<copy>' is not a valid floating point value", with
// the copy of the text after every "." and "," was replaced by the decimal separator.
class TConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads text as an 80-bit extended number. Every "." and "," in a copy of the text becomes
// decimalSeparator (the user's locale's, UTF-8), then the copy must read, left to right:
// spaces (32 only), an optional sign, digits with at most one separator (at least a digit or the
// separator), an optional exponent ("E" or "e", optional sign, digits read while the exponent is
// below 500; no digits count as 0), spaces, and nothing else. The value is the correctly rounded
// extended number, whatever the process locale. Throws TConvertError when the text does not read
// or the value is too large for the extended type.
long double ParseDecimal(std::string_view text, std::string_view decimalSeparator);

// The same, returning no value where ParseDecimal throws.
std::optional<long double> TryParseDecimal(std::string_view text,
                                           std::string_view decimalSeparator);

}  // namespace humix::calc
