// ParseDecimal against an independent recogniser of the number syntax.
//
// The first byte picks the locale's decimal separator, the rest is the text. The recogniser below
// is a table-free state machine over tokens of the copy; whatever one side accepts the other must
// accept, and an accepted value must equal what strtold (C locale) makes of the digits, written
// out again as "sign int . frac e sign exp". The failure message must name the copy.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/parse_decimal.h"

namespace {

// Separators a locale may give: a point, a comma, none (then a point is used) and a multi-byte
// one (ARABIC DECIMAL SEPARATOR, UTF-8).
constexpr std::string_view kSeparators[] = {".", ",", "", "\u066B"};

// The exponent's digits are read while the exponent read so far is below this.
constexpr int kExponentReadLimit = 500;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "FAULT: %s for text \"", what);
  for (const char c : text) std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(c));
  std::fprintf(stderr, "\"\n");
  std::abort();
}

enum class TToken { Space, Sign, Digit, Separator, ExponentMark, Other };

enum class TState { Lead, Signed, Integer, Fraction, ExponentMark, ExponentSign, Exponent, Trail };

struct TRecognised {
  std::string Normalised;  // for strtold: "-12.50e+007"
};

// Every "." and "," of text replaced by the separator.
std::string Copy(std::string_view text, std::string_view separator) {
  std::string copy;
  for (const char c : text) {
    if (c == '.' || c == ',') {
      copy.append(separator);
    } else {
      copy.push_back(c);
    }
  }
  return copy;
}

std::optional<TRecognised> Recognise(std::string_view copy, std::string_view separator) {
  TState state = TState::Lead;
  std::string sign;
  std::string integer;
  std::string fraction;
  std::string exponentSign;
  std::string exponentDigits;
  int exponentSoFar = 0;
  std::size_t pos = 0;
  while (pos < copy.size()) {
    TToken token = TToken::Other;
    std::size_t length = 1;
    const char c = copy[pos];
    if (copy.compare(pos, separator.size(), separator) == 0) {
      token = TToken::Separator;
      length = separator.size();
    } else if (c == ' ') {
      token = TToken::Space;
    } else if (c == '+' || c == '-') {
      token = TToken::Sign;
    } else if (c >= '0' && c <= '9') {
      token = TToken::Digit;
    } else if (c == 'e' || c == 'E') {
      token = TToken::ExponentMark;
    }
    if (token == TToken::Other) return std::nullopt;
    switch (state) {
      case TState::Lead:
        if (token == TToken::Space) break;
        if (token == TToken::Sign) {
          sign.assign(1, c);
          state = TState::Signed;
          break;
        }
        [[fallthrough]];
      case TState::Signed:
        if (token == TToken::Digit) {
          integer.push_back(c);
          state = TState::Integer;
        } else if (token == TToken::Separator) {
          state = TState::Fraction;
        } else {
          return std::nullopt;
        }
        break;
      case TState::Integer:
        if (token == TToken::Digit) {
          integer.push_back(c);
          break;
        }
        if (token == TToken::Separator) {
          state = TState::Fraction;
          break;
        }
        [[fallthrough]];
      case TState::Fraction:
        if (state == TState::Fraction && token == TToken::Digit) {
          fraction.push_back(c);
        } else if (token == TToken::ExponentMark) {
          state = TState::ExponentMark;
        } else if (token == TToken::Space) {
          state = TState::Trail;
        } else {
          return std::nullopt;
        }
        break;
      case TState::ExponentMark:
        if (token == TToken::Sign) {
          exponentSign.assign(1, c);
          state = TState::ExponentSign;
          break;
        }
        [[fallthrough]];
      case TState::ExponentSign:
      case TState::Exponent:
        if (token == TToken::Digit && exponentSoFar < kExponentReadLimit) {
          exponentDigits.push_back(c);
          exponentSoFar = exponentSoFar * 10 + (c - '0');
          state = TState::Exponent;
        } else if (token == TToken::Space) {
          state = TState::Trail;
        } else {
          return std::nullopt;
        }
        break;
      case TState::Trail:
        if (token != TToken::Space) return std::nullopt;
        break;
    }
    pos += length;
  }
  if (state == TState::Lead || state == TState::Signed) return std::nullopt;
  TRecognised result;
  result.Normalised = sign + "0" + integer + "." + fraction + "0e" + exponentSign +
                      (exponentDigits.empty() ? std::string("0") : exponentDigits);
  return result;
}

// The failure message names the copy; what() ends at the copy's first NUL character, if any.
std::string ExpectedMessage(const std::string& copy) {
  const std::string full = "'" + copy + "' is not a valid floating point value";
  return full.substr(0, full.find('\0'));
}

bool SameBits(long double a, long double b) {
  // The 80 bits of the value; the padding of the 16-byte type is undefined.
  return std::memcmp(&a, &b, 10) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view separatorChoice =
      kSeparators[data[0] % (sizeof kSeparators / sizeof kSeparators[0])];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string_view separator = separatorChoice.empty() ? "." : separatorChoice;

  const std::string copy = Copy(text, separator);
  const std::optional<TRecognised> recognised = Recognise(copy, separator);
  std::optional<long double> expected;
  if (recognised) {
    const long double value = std::strtold(recognised->Normalised.c_str(), nullptr);
    if (!std::isinf(value)) expected = value;  // beyond the extended range: a failure
  }

  const std::optional<long double> tried = humix::calc::TryParseDecimal(text, separatorChoice);
  std::optional<long double> parsed;
  std::string message;
  try {
    parsed = humix::calc::ParseDecimal(text, separatorChoice);
  } catch (const humix::calc::TConvertError& error) {
    message = error.what();
  }

  if (parsed.has_value() != expected.has_value()) {
    Fail(expected ? "ParseDecimal refuses a number" : "ParseDecimal accepts a non-number", text);
  }
  if (tried.has_value() != parsed.has_value() || (tried && !SameBits(*tried, *parsed))) {
    Fail("TryParseDecimal and ParseDecimal disagree", text);
  }
  if (parsed) {
    if (!std::isfinite(*parsed)) Fail("a value that is not finite", text);
    if (!SameBits(*parsed, *expected)) Fail("the value differs from strtold", text);
  } else if (message != ExpectedMessage(copy)) {
    Fail("the failure does not name the copy", text);
  }
  return 0;
}
