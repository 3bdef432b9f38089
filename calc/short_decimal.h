// The extended number nearest to a short decimal, by one correctly rounded operation of the
// extended arithmetic (Clinger's fast path), without the C library's conversion.
//
// A decimal of at most 19 significant digits is an integer below 2^64, which the extended
// format's 64-bit significand holds exactly, and 10^k for 0 <= k <= 27 is exact in it too
// (5^27 < 2^64). digits × 10^k or digits ÷ 10^k is then one operation, rounded once to nearest:
// the correctly rounded value, which strtold gives for the same text. On Windows this keeps
// number reading off mingw-w64's strtold, which takes one process-wide lock in every call.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace humix::calc {

// The value of digits × 10^exponent10 (digits: '0' to '9' only, without leading zeros, at least
// one), correctly rounded to the extended format, when the fast path gives it exactly as
// rounded: at most 19 significant digits once trailing zeros are moved into the exponent, and
// |exponent10| <= 27 after that. Otherwise no value (the caller converts the text another way).
// Needs the x87 unit at its 64-bit precision, the state in which every program starts here.
std::optional<long double> ShortDecimalValue(std::string_view digits, std::int64_t exponent10);

}  // namespace humix::calc
