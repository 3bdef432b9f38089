// Calculate and Recalculate over arbitrary states: finite extended values, any measure indexes,
// any formula byte, and one of the decimal separators a locale may give.
//
// The outcome must be out of range only for a dew or frost point outside -150..50 °C, and a
// number's text must be in the engine's format with the value ResultValue: a multiple of 0.001,
// plain below 10^15 with at most three decimals and no trailing zeros, "d.dddE15"-style above, at
// most 15 significant digits. Calculate writes no field but ResultValue, leaves it finite,
// returns it as the outcome's value, and gives the same outcome again from the same state;
// Recalculate gives the outcome's text. The searches stopped where the bracket stops moving give
// the outcome, the text and the ResultValue of all 1000 steps, bit for bit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/recalculate.h"

namespace {

using humix::calc::TCalcState;

constexpr std::string_view kSeparators[] = {".", ",", "\u066B"};

// Values where the engine changes its way.
// clang-format off
constexpr long double kSpecialValues[] = {
    0.0L, -0.0L, 273.16L, 273.15L, -273.16L,         // zero, the ice point, 0 K
    1013.246L, 1000.0L,                              // the pressures a ppmV refers to
    -1000000.0L, -621.97L,                           // the ppmV and mass-ratio poles
    50.0L, 50.001L, -150.0L, -150.001L,              // the shown dew-point range
    51.0L, -151.0L, 100.0L, -100.0L,                 // the search brackets
    1e16L, -1e16L, 9.2e15L, 9.3e15L, 1e15L,          // the rounding's integer range
    999999999999999.9994L, 20.0005L, -20.0005L, 0.0005L,  // rounding halves
    1e-4950L, -1e-4950L, LDBL_MIN,                   // subnormal and tiny
    LDBL_MAX, -LDBL_MAX, 1e300L, 30000.0L, -30000.0L,  // huge
};
// clang-format on

[[noreturn]] void Fail(const char* what, const TCalcState& state, std::int32_t in, std::int32_t out,
                       const std::string& text) {
  std::fprintf(stderr,
               "FAULT: %s\n  InputValue %.21Lg ResultValue %.21Lg InputTempK %.21Lg OutputTempK "
               "%.21Lg\n  InputPressure %.21Lg OutputPressure %.21Lg Formula %u measures %d -> "
               "%d\n  text \"%s\"\n",
               what, state.InputValue, state.ResultValue, state.InputTempK, state.OutputTempK,
               state.InputPressure, state.OutputPressure, static_cast<unsigned>(state.Formula), in,
               out, text.c_str());
  std::abort();
}

// A finite value: anything the type holds, a realistic one for the field, a special one, or a
// multiple of 0.001.
long double ConsumeValue(FuzzedDataProvider& data, long double realisticLow,
                         long double realisticHigh) {
  switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return data.ConsumeFloatingPoint<long double>();
    case 1:
      return data.ConsumeFloatingPointInRange<long double>(realisticLow, realisticHigh);
    case 2:
      return data.PickValueInArray(kSpecialValues);
    default:
      return static_cast<long double>(
                 data.ConsumeIntegralInRange<std::int64_t>(-10000000, 10000000)) /
             1000.0L;
  }
}

std::int32_t ConsumeMeasure(FuzzedDataProvider& data) {
  if (data.ConsumeIntegralInRange<int>(0, 7) == 0) return data.ConsumeIntegral<std::int32_t>();
  return data.ConsumeIntegralInRange<std::int32_t>(-1, 9);
}

bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;  // the 80 bits; the padding is undefined
}

bool SameInputs(const TCalcState& a, const TCalcState& b) {
  return SameBits(a.InputValue, b.InputValue) && SameBits(a.InputTempK, b.InputTempK) &&
         SameBits(a.OutputTempK, b.OutputTempK) && SameBits(a.InputPressure, b.InputPressure) &&
         SameBits(a.OutputPressure, b.OutputPressure) && a.Formula == b.Formula;
}

// n / 1000 written exactly, trailing zeros of the fraction dropped: 9271 -> "9.271".
std::string ThousandthsText(std::int64_t n) {
  std::string text = n < 0 ? "-" : "";
  const std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string fraction = std::to_string(magnitude % 1000);
  fraction.insert(0, 3 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  text += std::to_string(magnitude / 1000);
  if (!fraction.empty()) text += "." + fraction;
  return text == "-0" ? "0" : text;
}

int SignificantDigits(const std::string& number) {
  int count = 0;
  bool leading = true;
  for (const char c : number) {
    if (c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::regex kPlain(R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
  static const std::regex kScientific(R"(-?[1-9](\.[0-9]*[1-9])?E-?[1-9][0-9]*)");

  FuzzedDataProvider data(bytes, size);
  TCalcState state;
  state.InputValue = ConsumeValue(data, -200.0L, 20000.0L);
  state.ResultValue = ConsumeValue(data, -200.0L, 20000.0L);
  state.InputTempK = ConsumeValue(data, 173.16L, 373.16L);
  state.OutputTempK = ConsumeValue(data, 173.16L, 373.16L);
  state.InputPressure = ConsumeValue(data, 0.0L, 10000.0L);
  state.OutputPressure = ConsumeValue(data, 0.0L, 10000.0L);
  const std::uint8_t formulaByte = data.ConsumeIntegral<std::uint8_t>();
  state.Formula = (formulaByte & 0x80) != 0 ? formulaByte : (formulaByte & 1);
  const std::int32_t in = ConsumeMeasure(data);
  const std::int32_t out = ConsumeMeasure(data);
  const std::string_view separator = data.PickValueInArray(kSeparators);

  const TCalcState before = state;
  const humix::calc::TOutcome outcome = humix::calc::Calculate(state, in, out);
  const std::string text = humix::calc::OutcomeText(outcome, separator);
  if (!SameInputs(before, state))
    Fail("a field other than ResultValue changed", before, in, out, text);
  if (!std::isfinite(state.ResultValue)) Fail("ResultValue is not finite", before, in, out, text);

  TCalcState again = before;
  const std::string textAgain = humix::calc::Recalculate(again, in, out, separator);
  if (textAgain != text || !SameBits(again.ResultValue, state.ResultValue)) {
    Fail("the same state gives another answer", before, in, out, text);
  }
  if (!SameBits(outcome.Value, state.ResultValue)) {
    Fail("the outcome's value is not ResultValue", before, in, out, text);
  }

  TCalcState settled = before;
  const humix::calc::TOutcome settledOutcome =
      humix::calc::Calculate(settled, in, out, humix::calc::TStepPolicy::spUntilSettled);
  if (settledOutcome.Status != outcome.Status || !SameBits(settledOutcome.Value, outcome.Value) ||
      !SameBits(settled.ResultValue, state.ResultValue) ||
      humix::calc::OutcomeText(settledOutcome, separator) != text) {
    Fail("the searches until settled differ from all 1000 steps", before, in, out, text);
  }
  if (!SameInputs(before, settled))
    Fail("a field other than ResultValue changed until settled", before, in, out, text);

  using humix::calc::TOutcomeStatus;
  if (outcome.Status == TOutcomeStatus::osFailure) return 0;

  // Whatever is shown, ResultValue is a multiple of 0.001 within the rounding's integer range.
  const long double scaled = std::nearbyint(state.ResultValue * 1000.0L);
  if (!(std::fabs(scaled) < 9223372036854775808.0L))
    Fail("ResultValue is beyond the rounding", before, in, out, text);
  const auto thousandths = static_cast<std::int64_t>(scaled);
  // Exact below 10^12; above, a multiple of 0.001 may not be representable and is rounded.
  const long double back = static_cast<long double>(thousandths) / 1000.0L;
  if (std::fabs(state.ResultValue) < 1e12L
          ? back != state.ResultValue
          : std::fabs(back - state.ResultValue) > 1e-18L * std::fabs(state.ResultValue)) {
    Fail("ResultValue is not a multiple of 0.001", before, in, out, text);
  }
  const bool dewPoint = out == humix::calc::hmDewFrostPoint || out == humix::calc::hmDewPoint;
  const bool outside = state.ResultValue > 50.0L || state.ResultValue < -150.0L;
  if (outcome.Status == TOutcomeStatus::osOutOfRange) {
    if (!dewPoint || !outside) Fail("out of range where it is not", before, in, out, text);
    return 0;
  }
  if (dewPoint && outside)
    Fail("a dew point out of range shown as a number", before, in, out, text);

  // The number, with the locale's separator read back as a point.
  std::string number;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text.compare(pos, separator.size(), separator) == 0) {
      number.push_back('.');
      pos += separator.size();
    } else {
      if (text[pos] == '.' && separator != ".")
        Fail("a point in place of the separator", before, in, out, text);
      number.push_back(text[pos++]);
    }
  }
  if (SignificantDigits(number) > 15)
    Fail("more than 15 significant digits", before, in, out, text);
  const std::uint64_t magnitude = thousandths < 0 ? 0 - static_cast<std::uint64_t>(thousandths)
                                                  : static_cast<std::uint64_t>(thousandths);
  if (magnitude < 1000000000000000ULL) {
    // At most 15 digits: the text is exactly n / 1000.
    if (number != ThousandthsText(thousandths))
      Fail("the text is not the value", before, in, out, text);
    return 0;
  }
  const bool plain = std::regex_match(number, kPlain);
  if (!plain && !std::regex_match(number, kScientific)) {
    Fail("not a number in the engine's format", before, in, out, text);
  }
  std::string forStrtold = number;
  for (char& c : forStrtold) c = c == 'E' ? 'e' : c;
  const long double shown = std::strtold(forStrtold.c_str(), nullptr);
  // The notation follows the 15 shown digits: 999999999999999.9996 shows as 1E15.
  if (plain != (std::fabs(shown) < 1e15L)) {
    Fail("plain or scientific at the wrong magnitude", before, in, out, text);
  }
  if (std::fabs(shown - state.ResultValue) > 5e-15L * std::fabs(state.ResultValue)) {
    Fail("the text is not the value to 15 digits", before, in, out, text);
  }
  return 0;
}
