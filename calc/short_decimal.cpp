#include "calc/short_decimal.h"

#include <array>

namespace humix::calc {

namespace {

constexpr std::size_t kMaxDigits = 19;     // 10^19 − 1 < 2^64
constexpr std::int64_t kMaxExponent = 27;  // 10^27 = 2^27 × 5^27, and 5^27 < 2^64: exact

constexpr std::array<long double, kMaxExponent + 1> kPowersOfTen = [] {
  std::array<long double, kMaxExponent + 1> powers{};
  long double power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 10;  // exact while the odd part 5^k fits the 64-bit significand
  }
  return powers;
}();

}  // namespace

std::optional<long double> ShortDecimalValue(std::string_view digits, std::int64_t exponent10) {
  while (digits.size() > 1 && digits.back() == '0') {
    digits.remove_suffix(1);
    ++exponent10;
  }
  if (digits.empty() || digits.size() > kMaxDigits || exponent10 > kMaxExponent ||
      exponent10 < -kMaxExponent) {
    return std::nullopt;
  }
  std::uint64_t integer = 0;
  for (const char c : digits) integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
  const long double exact = static_cast<long double>(integer);  // exact: below 2^64
  if (exponent10 >= 0) return exact * kPowersOfTen[static_cast<std::size_t>(exponent10)];
  return exact / kPowersOfTen[static_cast<std::size_t>(-exponent10)];
}

}  // namespace humix::calc
