#include "conversion/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "calc/parse_decimal.h"
#include "conversion/field_names.h"

namespace humix::conversion {
namespace {

// The commonest form of a batch's numbers, "-12.34" or "56": an optional "-", digits, and one
// "." or "," with digits after it, at most 15 digits in all; nothing for any other text. Read
// as the integer of all its digits divided by the power of ten of its decimals: both are exact
// doubles (below 2^53 and 10^22), so the one division rounds correctly, the same double as
// from_chars gives (Clinger's fast path, "How to read floating point numbers accurately",
// PLDI 1990), in a fraction of its time. The double goes out through value, not in an optional:
// GCC 12 passes an optional<double> on through two stores and one wider load, a stalled store
// forwarding on every call.
bool ShortDecimal(std::string_view text, double& value) {
  constexpr int kMostDigits = 15;  // 10^15 < 2^53: every such integer is an exact double
  static constexpr double kPowersOfTen[kMostDigits + 1] = {
      1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  std::uint64_t digits = 0;
  int count = 0;
  int decimals = -1;  // none yet: no separator seen
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++count > kMostDigits) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (decimals >= 0) ++decimals;
    } else if ((c == '.' || c == ',') && decimals < 0 && count > 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  if (count == 0 || decimals == 0) return false;  // no digits, or none after the separator
  value = static_cast<double>(digits) / kPowersOfTen[decimals < 0 ? 0 : decimals];
  if (negative) value = -value;
  return true;
}

// The common form of a number, read quickly: spaces around it, an optional "-", digits with one
// "." or "," and an optional exponent with its digits, a finite double; correctly rounded to
// double. Nothing for any other text, which calc::TryParseDecimal then reads (or refuses) as
// the classic model does.
std::optional<double> PlainNumber(std::string_view text) {
  text = TrimSpaces(text);
  if (double decimal = 0; ShortDecimal(text, decimal)) return decimal;
  constexpr std::size_t kLongest = 48;
  if (text.empty() || text.size() > kLongest) return std::nullopt;
  const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
  if (!((first >= '0' && first <= '9') || first == '.' || first == ',')) return std::nullopt;
  char buffer[kLongest];
  for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = text[i] == ',' ? '.' : text[i];
  double value = 0;
  const char* end = buffer + text.size();
  auto [stop, error] = std::from_chars(buffer, end, value, std::chars_format::general);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Any other text of a number, as the classic model reads it: a finite double, or nothing.
std::optional<double> OtherNumber(std::string_view text) {
  auto number = calc::TryParseDecimal(text, ".");
  if (!number || !std::isfinite(static_cast<double>(*number))) return std::nullopt;
  return static_cast<double>(*number);
}

constexpr std::size_t kSignificantTextSize = 64;  // bytes for any result text

// Writes into text what to_chars gives value in its general form with digits significant digits
// (as printf's %.*g) and returns its length, for the common case only, in a fraction of its
// time: |value| from 1 to 10^digits (the fixed form, no exponent) and digits at most 15. Writes
// nothing and returns 0 otherwise, and where the rounding is too close to call.
//
// Why it is exact: with 10^x <= |value| < 10^(x+1) (compared with exact powers of ten), the
// digits are the integer nearest y = |value| 10^(digits-1-x). The power of ten is exact, so y
// is |value| 10^(...) rounded once, within 2^-53 y of the true product; whenever the fraction of
// y lies farther than 2^-40 y from one half, the nearest integer of y is that of the true
// product, which to_chars rounds to. Closer than that (about one value in 10^6 at six digits),
// to_chars decides.
std::size_t FixedSignificantText(double value, int digits, char (&text)[kSignificantTextSize]) {
  constexpr int kMostDigits = 15;
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double magnitude = std::fabs(value);
  if (digits < 1 || digits > kMostDigits || !(magnitude >= 1) ||
      !(magnitude < kPowersOfTen[digits])) {
    return 0;
  }
  int exponent = 0;  // 10^exponent <= magnitude < 10^(exponent + 1)
  while (magnitude >= kPowersOfTen[exponent + 1]) ++exponent;
  const int scale = digits - 1 - exponent;  // from 0 (exponent < digits) to digits - 1
  const double y = magnitude * kPowersOfTen[scale];
  const double whole = std::floor(y);
  const double fraction = y - whole;     // exact: a double's fraction is a double
  constexpr double kTooClose = 0x1p-40;  // relative to y: 2^13 times the product's rounding
  if (std::fabs(fraction - 0.5) <= y * kTooClose) return 0;
  auto integer = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  int decimals = scale;
  if (integer == static_cast<std::uint64_t>(kPowersOfTen[digits])) {
    // Rounded up to the next power of ten: one digit more before the point, one fewer after.
    if (exponent + 1 >= digits) return 0;  // the scientific form
    integer /= 10;
    --decimals;
  }
  // The integer's digits, the point before the last decimals, trailing zeros of the fraction
  // dropped (and the point with them), as %g does.
  char digitsText[kMostDigits + 1];
  char* end = std::to_chars(digitsText, digitsText + sizeof digitsText, integer).ptr;
  while (decimals > 0 && end[-1] == '0') {
    --end;
    --decimals;
  }
  char* to = text;
  if (value < 0) *to++ = '-';
  const char* point = end - decimals;
  to = std::copy(static_cast<const char*>(digitsText), point, to);
  if (decimals > 0) {
    *to++ = '.';
    to = std::copy(point, static_cast<const char*>(end), to);
  }
  return static_cast<std::size_t>(to - text);
}

}  // namespace

bool ReadNumber(std::string_view text, double& value) {
  // A cell without spaces first: most of a batch's cells.
  if (ShortDecimal(text, value)) return true;
  std::optional<double> number = PlainNumber(text);
  if (!number) number = OtherNumber(text);
  if (number) value = *number;
  return number.has_value();
}

std::string SignificantText(double value, int digits, char decimalSeparator) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[kSignificantTextSize];
  std::size_t size = FixedSignificantText(value, digits, buffer);
  if (size == 0) {
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    size = error == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0;
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (buffer[i] == '.') buffer[i] = decimalSeparator;
  }
  return std::string(buffer, size);
}
std::string_view ExactNumberText(double x, TNumberBuffer& buffer) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  // ceil(1 + 64 log10 2) = 21 significant digits read back as the same 64-bit significand;
  // printing the double's digits is several times faster than the extended value's shortest
  // text, and gives the same number to the reader.
  constexpr int kDigitsAfterPoint = 20;
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::scientific, kDigitsAfterPoint);
  if (ec != std::errc{}) return "nan";  // cannot happen: 64 characters hold every such text
  // d.ddd...000e±XX: the zeros before the exponent, and a point left without digits, go.
  char* exponent = std::find(buffer.data(), end, 'e');
  char* digitsEnd = exponent;
  while (digitsEnd[-1] == '0') --digitsEnd;
  if (digitsEnd[-1] == '.') --digitsEnd;
  end = std::copy(exponent, end, digitsEnd);
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

bool ReadStandardUncertainty(std::string_view text, double& value) {
  const std::optional<long double> number = calc::TryParseDecimal(text, ".");
  if (!number || !std::isfinite(static_cast<double>(*number)) || *number < 0) return false;
  value = static_cast<double>(*number);
  return true;
}

std::string NotAStandardUncertaintyMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a standard uncertainty (a number, 0 or more)";
}

}  // namespace humix::conversion
