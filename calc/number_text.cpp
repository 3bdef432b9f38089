#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#ifdef __MINGW32__
#include <quadmath.h>
#endif

namespace humix::calc {

namespace {

constexpr int kShownDigits = 15;      // significant digits shown
constexpr int kConvertedDigits = 18;  // significant digits the value is first taken to
constexpr int kPlainLowestK = -3;     // plain notation for a decimal point position k ...
constexpr int kPlainHighestK = 15;    // ... from -3 to 15 (value = 0.d1d2d3... × 10^k)

// magnitude (finite, positive) to 18 significant digits, correctly rounded, as
// "d.ddddddddddddddddde±x" in buffer (not terminated); returns the end of the text.
char* ScientificDigits(long double magnitude, char* buffer, std::size_t size) {
#if defined(__MINGW32__)
  // mingw-w64's to_chars(long double) prints through gdtoa, which takes one process-wide lock in
  // every call. Every extended number is a binary128 number, and libquadmath prints it exactly,
  // rounding the exact decimal expansion half to even as to_chars does, without that lock.
  __extension__ typedef __float128 TQuad;
  const int length =
      quadmath_snprintf(buffer, size, "%.*Qe", kConvertedDigits - 1, static_cast<TQuad>(magnitude));
  return buffer + std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), size - 1);
#elif !defined(__EMSCRIPTEN__)
  return std::to_chars(buffer, buffer + size, magnitude, std::chars_format::scientific,
                       kConvertedDigits - 1)
      .ptr;
#else
  // This C++ library has no floating-point to_chars; its C library prints long double exactly
  // (linked with -sPRINTF_LONG_DOUBLE=1), rounding the exact decimal expansion half to even as
  // to_chars does. The program never sets a C locale, so the point is a point.
  const int length = std::snprintf(buffer, size, "%.*Le", kConvertedDigits - 1, magnitude);
  return buffer + std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), size - 1);
#endif
}

}  // namespace

std::string FormatGeneral15(long double value, std::string_view decimalSeparator) {
  if (value == 0) return "0";

  // The magnitude to 18 significant digits: "d.ddddddddddddddddde±x".
  char buffer[64];
  const char* const end = ScientificDigits(std::fabs(value), buffer, sizeof buffer);
  std::string digits;
  digits.reserve(kConvertedDigits + 1);
  const char* p = buffer;
  for (; p < end && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  }
  // The exponent after "e", sign included ("e+01", "e-4951"); the buffer is not terminated.
  int exponent10 = 0;
  const char* exponentStart = p + 1;
  if (exponentStart < end && *exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, end, exponent10);
  int k = exponent10 + 1;

  // Fifteen digits, the fifteenth raised by one (with carry) when the sixteenth is 5 or more.
  const bool roundUp = digits[kShownDigits] >= '5';
  digits.resize(kShownDigits);
  if (roundUp) {
    int i = kShownDigits - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++k;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text;
  if (value < 0) text.push_back('-');
  const int count = static_cast<int>(digits.size());
  if (k >= kPlainLowestK && k <= kPlainHighestK) {
    if (k <= 0) {
      text += '0';
      text += decimalSeparator;
      text.append(static_cast<std::size_t>(-k), '0');
      text += digits;
    } else {
      text.append(digits, 0, static_cast<std::size_t>(std::min(k, count)));
      if (count < k) text.append(static_cast<std::size_t>(k - count), '0');
      if (count > k) {
        text += decimalSeparator;
        text.append(digits, static_cast<std::size_t>(k));
      }
    }
  } else {
    text += digits[0];
    if (count > 1) {
      text += decimalSeparator;
      text.append(digits, 1);
    }
    text += 'E';
    const int exponent = k - 1;
    if (exponent < 0) text += '-';
    text += std::to_string(std::abs(exponent));
  }
  return text;
}

}  // namespace humix::calc
