#include "calc/searches.h"

#include "calc/constants.h"
#include "calc/sat_pressure.h"

namespace humix::calc {

namespace {

constexpr long double kDewSearchLowC = -151.0L;  // dew-point search bracket, °C
constexpr long double kDewSearchHighC = 51.0L;
constexpr long double kWetBulbSearchLowC = -100.0L;  // wet-bulb search bracket, °C
constexpr long double kWetBulbSearchHighC = 100.0L;

// One bracket of a search. Moving an end to mid reports whether the end changed: mid is
// computed from finite ends and no step can make a negative zero, so equal values are equal bits.
class TBracket {
 public:
  TBracket(long double low, long double high) : low_(low), high_(high) {}

  TExtended Mid() const { return (high_ - low_) / 2.0L + low_; }

  // Moves the low end (or else the high end) to mid; true when that end changed.
  bool Move(bool low, TExtended mid) {
    TExtended& end = low ? low_ : high_;
    const bool moved = !(end == mid);
    end = mid;
    return moved;
  }

 private:
  TExtended low_;
  TExtended high_;
};

}  // namespace

TSearchResult DewPointSearch(TFormulaChoice formula, bool waterOnly, TExtended e,
                             TStepPolicy policy, long double& resultValue) {
  const bool untilSettled = policy == TStepPolicy::spUntilSettled;
  TBracket bracket(kDewSearchLowC, kDewSearchHighC);
  TExtended s = 0.0L;
  int step = 0;
  while (step < kSearchSteps) {
    const TExtended mid = bracket.Mid();
    resultValue = mid.Value();
    s = SatPressure(formula, waterOnly, mid + kCelsiusToKelvin);
    ++step;
    if (!bracket.Move(s <= e, mid) && untilSettled) break;
  }
  return {s, step};
}

TSearchResult WetBulbSearch(TFormulaChoice formula, TExtended e, TExtended dryBulbK,
                            TStepPolicy policy, long double& resultValue) {
  const bool untilSettled = policy == TStepPolicy::spUntilSettled;
  const TSearchResult confined = DewPointSearch(formula, true, e, policy, resultValue);
  const TExtended target = confined.LastPressure;
  const TExtended dryBulbC = dryBulbK - kCelsiusToKelvin;
  TBracket bracket(kWetBulbSearchLowC, kWetBulbSearchHighC);
  TExtended s = 0.0L;
  int step = 0;
  while (step < kSearchSteps) {
    const TExtended mid = bracket.Mid();
    resultValue = mid.Value();
    s = SatPressure(formula, true, mid + kCelsiusToKelvin);
    const TExtended f = s - (dryBulbC - mid) * kPsychrometerConstant;
    ++step;
    if (!bracket.Move(f < target, mid) && untilSettled) break;
  }
  return {s, confined.Steps + step};
}

}  // namespace humix::calc
