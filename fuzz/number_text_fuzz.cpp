// The general number format over every finite extended value, against a formatter written here
// from the rules with snprintf's correctly rounded digits: 18 significant digits first, the
// fifteenth raised when the sixteenth is 5 or more, trailing zeros dropped, plain notation for a
// decimal point position k from -3 to 15, "E" notation otherwise, the separator as given.
//
// The first byte picks the separator; the next ten are the value's 80 bits (an infinity or a NaN
// is skipped; the encodings the hardware does not produce are made canonical).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace {

constexpr std::string_view kSeparators[] = {".", ",", "\u066B"};

// The rules, from the value's 18 significant digits as snprintf writes them.
std::string Expected(long double value, std::string_view separator) {
  if (value == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  }
  int k = std::atoi(p + 1) + 1;  // value = 0.d1d2d3... × 10^k
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    int i = 14;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
      digits[static_cast<std::size_t>(i)] = '0';
    }
    if (i < 0) {
      digits = "1" + digits.substr(0, 14);
      ++k;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (k >= -3 && k <= 15) {
    if (k <= 0) {
      text +=
          "0" + std::string(separator) + std::string(static_cast<std::size_t>(-k), '0') + digits;
    } else if (count <= k) {
      text += digits + std::string(static_cast<std::size_t>(k - count), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(k)) + std::string(separator) +
              digits.substr(static_cast<std::size_t>(k));
    }
  } else {
    text += digits.substr(0, 1);
    if (count > 1) text += std::string(separator) + digits.substr(1);
    text += "E" + std::to_string(k - 1);  // a negative exponent brings its own "-"
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 11) return 0;
  const std::string_view separator = kSeparators[data[0] % 3];
  unsigned char bits[sizeof(long double)] = {};
  std::memcpy(bits, data + 1, 10);
  const unsigned exponent = (bits[9] & 0x7Fu) << 8 | bits[8];
  if (exponent == 0x7FFF) return 0;  // an infinity or a NaN: never formatted
  // The integer bit is 1 exactly when the exponent is not 0 in every value the hardware makes.
  bits[7] = exponent == 0 ? (bits[7] & 0x7Fu) : (bits[7] | 0x80u);
  long double value = 0;
  std::memcpy(&value, bits, sizeof value);
  if (!std::isfinite(value)) return 0;

  const std::string text = humix::calc::FormatGeneral15(value, separator);
  const std::string expected = Expected(value, separator);
  if (text != expected) {
    std::fprintf(stderr, "FAULT: %.21Lg formats as \"%s\", not \"%s\"\n", value, text.c_str(),
                 expected.c_str());
    std::abort();
  }
  return 0;
}
