#include "parse_decimal.h"

#include <locale.h>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __EMSCRIPTEN__
#include "calc/binary128.h"
#endif
#ifdef __MINGW32__
#include "calc/short_decimal.h"
#endif

namespace humix::calc {

namespace {

// The exponent's digits are read only while the exponent read so far is below this.
constexpr std::int64_t kExponentReadLimit = 500;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

#ifndef __MINGW32__
// The "C" locale, so that the conversion of the normalised digits never sees the process locale.
// Made on the first call that succeeds; a call that fails throws and the next one tries again.
locale_t CLocale() {
  static const locale_t locale = [] {
    const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (made == static_cast<locale_t>(nullptr)) {
      throw TNumberLocaleError(std::string("cannot create the \"C\" locale for reading numbers: ") +
                               std::strerror(errno));
    }
    return made;
  }();
  return locale;
}
#else
// Windows: mingw-w64's own __mingw_strtold (80-bit, gdtoa) reads the normalised digits, which hold
// no decimal separator, so that no locale is involved; there is none to make.
struct TNoLocale {};
TNoLocale CLocale() {
  return {};
}
#endif

// The syntax of a number, on the copy in which every "." and "," is already the separator.
// On success sets value and returns true.
bool ReadNumber(std::string_view copy, std::string_view separator, long double& value) {
  const auto cLocale = CLocale();  // first: without it no text reads, whatever it holds
  std::size_t pos = 0;
  const std::size_t size = copy.size();
  while (pos < size && copy[pos] == ' ') ++pos;

  bool negative = false;
  if (pos < size && (copy[pos] == '+' || copy[pos] == '-')) negative = copy[pos++] == '-';

  // The significant digits, leading zeros dropped, and the count of fraction digits.
  std::string significand;
  std::int64_t fractionDigits = 0;
  bool sawMantissa = false;
  for (; pos < size && IsDigit(copy[pos]); ++pos) {
    sawMantissa = true;
    if (!significand.empty() || copy[pos] != '0') significand.push_back(copy[pos]);
  }
  if (copy.substr(pos).starts_with(separator)) {
    sawMantissa = true;
    pos += separator.size();
    for (; pos < size && IsDigit(copy[pos]); ++pos) {
      if (!significand.empty() || copy[pos] != '0') significand.push_back(copy[pos]);
      ++fractionDigits;
    }
  }
  if (!sawMantissa) return false;

  std::int64_t exponent = 0;
  if (pos < size && (copy[pos] == 'e' || copy[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < size && (copy[pos] == '+' || copy[pos] == '-')) negativeExponent = copy[pos++] == '-';
    for (; pos < size && IsDigit(copy[pos]) && exponent < kExponentReadLimit; ++pos) {
      exponent = exponent * 10 + (copy[pos] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  while (pos < size && copy[pos] == ' ') ++pos;
  if (pos != size) return false;

  if (significand.empty()) {
    value = negative ? -0.0L : 0.0L;
    return true;
  }
  // digits × 10^(exponent − fraction digits), converted with correct rounding.
  const auto normalised = [&] {
    std::string text;
    text.reserve(significand.size() + 24);
    if (negative) text.push_back('-');
    text += significand;
    text.push_back('e');
    text += std::to_string(exponent - fractionDigits);
    return text;
  };
#if defined(__MINGW32__)
  // A short decimal without the C library (which takes a process-wide lock in every strtold) and
  // without a text on the heap (whose lock the threads share too).
  static_cast<void>(cLocale);
  const long double converted = [&] {
    const auto fast = ShortDecimalValue(significand, exponent - fractionDigits);
    return fast ? (negative ? -*fast : *fast) : __mingw_strtold(normalised().c_str(), nullptr);
  }();
#elif !defined(__EMSCRIPTEN__)
  const long double converted = strtold_l(normalised().c_str(), nullptr, cLocale);
#else
  // long double is binary128 here: the correctly rounded binary128 value, rounded once more to
  // the extended format (beyond the extended range it becomes an infinity). The two roundings
  // differ from one only for a decimal within 2^-113 of an extended midpoint.
  const long double converted = RoundToExtended(strtold_l(normalised().c_str(), nullptr, cLocale));
#endif
  if (std::isinf(converted)) return false;  // too large for the extended type
  value = converted;                        // an underflow gives 0 or a subnormal value
  return true;
}

// A locale that gives no separator reads with a point.
std::string_view SeparatorOrPoint(std::string_view separator) {
  return separator.empty() ? std::string_view(".") : separator;
}

std::string ReplaceSeparators(std::string_view text, std::string_view separator) {
  std::string copy;
  copy.reserve(text.size());
  for (const char c : text) {
    if (c == '.' || c == ',') {
      copy += separator;
    } else {
      copy.push_back(c);
    }
  }
  return copy;
}

}  // namespace

void PrepareNumberLocale() {
  CLocale();
}

std::optional<long double> TryParseDecimal(std::string_view text,
                                           std::string_view decimalSeparator) {
  decimalSeparator = SeparatorOrPoint(decimalSeparator);
  long double value = 0;
  if (!ReadNumber(ReplaceSeparators(text, decimalSeparator), decimalSeparator, value)) {
    return std::nullopt;
  }
  return value;
}

long double ParseDecimal(std::string_view text, std::string_view decimalSeparator) {
  decimalSeparator = SeparatorOrPoint(decimalSeparator);
  const std::string copy = ReplaceSeparators(text, decimalSeparator);
  long double value = 0;
  if (!ReadNumber(copy, decimalSeparator, value)) {
    throw TConvertError("'" + copy + "' is not a valid floating point value");
  }
  return value;
}

}  // namespace humix::calc
