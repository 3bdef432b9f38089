#include "calc/searches.h"

#include "calc/constants.h"
#include "calc/sat_pressure_formulas.h"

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

// The saturation pressures at the midpoints of a search's first kTabledSteps steps, for one
// bracket, formula set and phase. Those steps' brackets depend on nothing but the comparisons
// before them, so every search meets the same kTabledNodes - 1 midpoints there, and the same
// saturation pressure at each: computed once, by the same function, they are the values that
// the steps would compute. Node 1 is the first midpoint; after node n a search goes on at node
// 2n + 1 when the low end moved to its midpoint, else at node 2n. No midpoint of the two
// brackets is a temperature where SatPressure fails (122.16 to 373.16 K).
constexpr int kTabledSteps = 8;
constexpr int kTabledNodes = 1 << kTabledSteps;

class TMidpointPressures {
 public:
  TMidpointPressures(long double low, long double high, TFormulaChoice formula, bool waterOnly)
      : formula_(formula), waterOnly_(waterOnly) {
    Fill(1, TBracket(low, high));
  }

  TExtended At(int node) const { return pressures_[node]; }

 private:
  void Fill(int node, TBracket bracket) {
    if (node >= kTabledNodes) return;
    const TExtended mid = bracket.Mid();
    pressures_[node] =
        formulas::SatPressureInline(formula_, waterOnly_, mid + kCelsiusToKelvin).Value();
    TBracket lowMoved = bracket;
    lowMoved.Move(true, mid);
    Fill(2 * node + 1, lowMoved);
    bracket.Move(false, mid);
    Fill(2 * node, bracket);
  }

  TFormulaChoice formula_;
  bool waterOnly_;
  long double pressures_[kTabledNodes] = {};
};

// The table of the dew-point search for a formula set (0 or 1) and phase, made at first use.
const TMidpointPressures& DewPointTable(TFormulaChoice formula, bool waterOnly) {
  if (formula == kFormulaWmo) {
    if (waterOnly) {
      static const TMidpointPressures table(kDewSearchLowC, kDewSearchHighC, kFormulaWmo, true);
      return table;
    }
    static const TMidpointPressures table(kDewSearchLowC, kDewSearchHighC, kFormulaWmo, false);
    return table;
  }
  if (waterOnly) {
    static const TMidpointPressures table(kDewSearchLowC, kDewSearchHighC, kFormulaGoffGratch,
                                          true);
    return table;
  }
  static const TMidpointPressures table(kDewSearchLowC, kDewSearchHighC, kFormulaGoffGratch, false);
  return table;
}

// The table of the wet-bulb search (over water) for a formula set (0 or 1).
const TMidpointPressures& WetBulbTable(TFormulaChoice formula) {
  if (formula == kFormulaWmo) {
    static const TMidpointPressures table(kWetBulbSearchLowC, kWetBulbSearchHighC, kFormulaWmo,
                                          true);
    return table;
  }
  static const TMidpointPressures table(kWetBulbSearchLowC, kWetBulbSearchHighC, kFormulaGoffGratch,
                                        true);
  return table;
}

// The saturation pressure of a step: from the table while the search is within its first
// kTabledSteps steps (table not null), otherwise evaluated.
struct TStepPressure {
  const TMidpointPressures* Table;  // null: every step evaluates
  int Node = 1;
  int Evaluations = 0;

  TExtended At(TFormulaChoice formula, bool waterOnly, TExtended mid) {
    if (Table != nullptr && Node < kTabledNodes) return Table->At(Node);
    ++Evaluations;
    return formulas::SatPressureInline(formula, waterOnly, mid + kCelsiusToKelvin);
  }

  void Follow(bool lowMoved) {
    if (Table != nullptr && Node < kTabledNodes) Node = 2 * Node + (lowMoved ? 1 : 0);
  }
};

}  // namespace

TSearchResult DewPointSearch(TFormulaChoice formula, bool waterOnly, TExtended e,
                             TStepPolicy policy, long double& resultValue) {
  const bool untilSettled = policy == TStepPolicy::spUntilSettled;
  const bool tabled = untilSettled && (formula == kFormulaWmo || formula == kFormulaGoffGratch);
  TStepPressure pressure{tabled ? &DewPointTable(formula, waterOnly) : nullptr};
  TBracket bracket(kDewSearchLowC, kDewSearchHighC);
  TExtended s = 0.0L;
  int step = 0;
  while (step < kSearchSteps) {
    const TExtended mid = bracket.Mid();
    resultValue = mid.Value();
    s = pressure.At(formula, waterOnly, mid);
    ++step;
    const bool lowMoves = s <= e;
    if (!bracket.Move(lowMoves, mid) && untilSettled) break;
    pressure.Follow(lowMoves);
  }
  return {s, step, pressure.Evaluations};
}

TSearchResult WetBulbSearch(TFormulaChoice formula, TExtended e, TExtended dryBulbK,
                            TStepPolicy policy, long double& resultValue) {
  const bool untilSettled = policy == TStepPolicy::spUntilSettled;
  const TSearchResult confined = DewPointSearch(formula, true, e, policy, resultValue);
  const TExtended target = confined.LastPressure;
  const TExtended dryBulbC = dryBulbK - kCelsiusToKelvin;
  const bool tabled = untilSettled && (formula == kFormulaWmo || formula == kFormulaGoffGratch);
  TStepPressure pressure{tabled ? &WetBulbTable(formula) : nullptr};
  TBracket bracket(kWetBulbSearchLowC, kWetBulbSearchHighC);
  TExtended s = 0.0L;
  int step = 0;
  while (step < kSearchSteps) {
    const TExtended mid = bracket.Mid();
    resultValue = mid.Value();
    s = pressure.At(formula, true, mid);
    const TExtended f = s - (dryBulbC - mid) * kPsychrometerConstant;
    ++step;
    const bool lowMoves = f < target;
    if (!bracket.Move(lowMoves, mid) && untilSettled) break;
    pressure.Follow(lowMoves);
  }
  return {s, confined.Steps + step, confined.Evaluations + pressure.Evaluations};
}

}  // namespace humix::calc
