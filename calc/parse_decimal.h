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

// The system cannot create the "C" locale in which numbers are read (a C library without it, or
// no memory). what() says so and gives the system's reason.
class TNumberLocaleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Creates, once per process, the "C" locale in which ParseDecimal converts its digits whatever
// the process locale. Each program calls it at start-up, before it reads any number, and stops
// there with the message when it throws TNumberLocaleError. Once it has succeeded it never
// throws again.
void PrepareNumberLocale();

// Reads text as an 80-bit extended number. Every "." and "," in a copy of the text becomes
// decimalSeparator (the user's locale's, UTF-8), then the copy must read, left to right:
// spaces (32 only), an optional sign, digits with at most one separator (at least a digit or the
// separator), an optional exponent ("E" or "e", optional sign, digits read while the exponent is
// below 500; no digits count as 0), spaces, and nothing else. The value is the correctly rounded
// extended number, whatever the process locale. Throws TConvertError when the text does not read
// or the value is too large for the extended type, and TNumberLocaleError (for any text) when
// PrepareNumberLocale has not succeeded and cannot.
long double ParseDecimal(std::string_view text, std::string_view decimalSeparator);

// The same, returning no value where ParseDecimal throws TConvertError; throws
// TNumberLocaleError as ParseDecimal does.
std::optional<long double> TryParseDecimal(std::string_view text,
                                           std::string_view decimalSeparator);

}  // namespace humix::calc
