#include "recalculate.h"

#include <cmath>

#include "number_text.h"
#include "sat_pressure.h"
#include "searches.h"

namespace humix::calc {

namespace {

constexpr long double kPercent = 100.0L;                   // %, relative humidity
constexpr long double kMassConcentrationFactor = 217.6L;   // g·K/(m³·mbar): 217.6, not 216.7
constexpr long double kPartsPerMillion = 1000000.0L;       // ppmV
constexpr long double kVolumeFractionInputMbar = 1000.0L;  // total pressure an input ppmV refers to
constexpr long double kMassRatioFactor = 621.97L;          // g of water per kg of dry air

constexpr long double kDewShownLowC = -150.0L;  // a dew or frost point is shown within these, °C
constexpr long double kDewShownHighC = 50.0L;

// 2^63: the rounding's integer must lie in [-2^63, 2^63).
constexpr long double kInt64Limit = 9223372036854775808.0L;

// One recalculation: the state, read-only but for ResultValue, which the searches write their
// midpoints into as they go.
class TConversion {
 public:
  TConversion(TCalcState& state, TStepPolicy policy)
      : state_(state), formula_(state.Formula), policy_(policy) {}

  // Step 1: the input value as the water-vapour partial pressure, mbar.
  TExtended InputToVapourPressure(std::int32_t inputMeasure) const {
    const TExtended value = state_.InputValue;
    switch (inputMeasure) {
      case hmRelHumWaterIce:
        return SatPressure(formula_, false, state_.InputTempK) * value / kPercent;
      case hmRelHumWater:
        return SatPressure(formula_, true, state_.InputTempK) * value / kPercent;
      case hmDewFrostPoint:
        return SatPressure(formula_, false, value + kCelsiusToKelvin);
      case hmDewPoint:
        return SatPressure(formula_, true, value + kCelsiusToKelvin);
      case hmMassConcentration:
        return value * state_.InputTempK / kMassConcentrationFactor;
      case hmPartialPressure:
        return value;
      case hmVolumeFraction: {
        const TExtended x = value / kPartsPerMillion;
        return x / (x + 1.0L) * kVolumeFractionInputMbar;
      }
      case hmMassRatio:
        return TExtended(state_.InputPressure) * 100.0L * value / (kMassRatioFactor + value) /
               100.0L;
      case hmWetBulb:
        return SatPressure(formula_, true, value + kCelsiusToKelvin) -
               ((state_.InputTempK - kCelsiusToKelvin) - value) * kPsychrometerConstant;
      default:
        return 0.0L;
    }
  }

  // Step 2: the partial pressure in the output measure, stored in ResultValue. An output
  // measure outside 0..8 leaves ResultValue as it was.
  void VapourPressureToOutput(std::int32_t outputMeasure, TExtended vapourPressure) {
    if (outputMeasure == hmMassRatio) {
      // Not carried to the output pressure; the input pressure is not used.
      state_.ResultValue = (vapourPressure * 100.0L * kMassRatioFactor /
                            (TExtended(state_.OutputPressure) * 100.0L - vapourPressure * 100.0L))
                               .Value();
      return;
    }
    if (outputMeasure < 0 || outputMeasure >= kMeasureCount) return;

    // The partial pressure carried to the output total pressure, the quotient formed first.
    const TExtended e =
        TExtended(state_.OutputPressure) / TExtended(state_.InputPressure) * vapourPressure;
    const TExtended outTempK = state_.OutputTempK;
    switch (outputMeasure) {
      case hmRelHumWaterIce:
        Store(e / SatPressure(formula_, false, outTempK) * kPercent);
        break;
      case hmRelHumWater:
        Store(e / SatPressure(formula_, true, outTempK) * kPercent);
        break;
      case hmDewFrostPoint:
        DewPointSearch(formula_, false, e, policy_, state_.ResultValue);
        break;
      case hmDewPoint:
        DewPointSearch(formula_, true, e, policy_, state_.ResultValue);
        break;
      case hmMassConcentration:
        Store(kMassConcentrationFactor * e / outTempK);
        break;
      case hmPartialPressure:
        Store(e);
        break;
      case hmVolumeFraction:
        Store(e / (kStandardAtmosphereMbar - e) * kPartsPerMillion);  // at one atmosphere
        break;
      case hmWetBulb:
        WetBulbSearch(formula_, e, outTempK, policy_, state_.ResultValue);
        break;
    }
  }

 private:
  void Store(TExtended v) { state_.ResultValue = v.Value(); }

  TCalcState& state_;
  const TFormulaChoice formula_;
  const TStepPolicy policy_;
};

// Step 3: the nearest multiple of 0.001, halves upward, as floor((v·10000 + 5) / 10) / 1000 with
// the floor taken as a signed 64-bit integer.
long double RoundToThousandths(long double value) {
  const TExtended scaled = (TExtended(value) * 10000.0L + 5.0L) / 10.0L;
  const long double floored = std::floor(scaled.Value());
  if (floored < -kInt64Limit || floored >= kInt64Limit) ThrowCalcFailure();
  const auto integer = static_cast<std::int64_t>(floored);
  return (TExtended(static_cast<long double>(integer)) / 1000.0L).Value();
}

}  // namespace

TOutcome Calculate(TCalcState& state, std::int32_t inputMeasure, std::int32_t outputMeasure,
                   TStepPolicy policy) {
  try {
    TConversion conversion(state, policy);
    const TExtended vapourPressure = conversion.InputToVapourPressure(inputMeasure);
    conversion.VapourPressureToOutput(outputMeasure, vapourPressure);
    state.ResultValue = RoundToThousandths(state.ResultValue);
    const bool isDewPoint = outputMeasure == hmDewFrostPoint || outputMeasure == hmDewPoint;
    if (isDewPoint && (state.ResultValue > kDewShownHighC || state.ResultValue < kDewShownLowC)) {
      return {TOutcomeStatus::osOutOfRange, state.ResultValue};
    }
    return {TOutcomeStatus::osNumber, state.ResultValue};
  } catch (const TCalcFailure&) {
    return {TOutcomeStatus::osFailure, state.ResultValue};
  }
}

std::string OutcomeText(const TOutcome& outcome, std::string_view decimalSeparator) {
  switch (outcome.Status) {
    case TOutcomeStatus::osNumber:
      return FormatGeneral15(outcome.Value, decimalSeparator);
    case TOutcomeStatus::osOutOfRange:
      return std::string(kOutOfRangeText);
    case TOutcomeStatus::osFailure:
      break;
  }
  return std::string(kErrorText);
}

std::string Recalculate(TCalcState& state, std::int32_t inputMeasure, std::int32_t outputMeasure,
                        std::string_view decimalSeparator) {
  return OutcomeText(Calculate(state, inputMeasure, outputMeasure), decimalSeparator);
}

}  // namespace humix::calc
