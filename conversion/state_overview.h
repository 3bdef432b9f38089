// The reference model at one state, as the reference views of the window and of the web page
// show it: one input, every measure at once with its expanded uncertainty, and the curves of a
// psychrometric chart around the input's state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace humix::conversion {

// The input, in the model's SI units (reference/model.h): the value in its measure's unit (K for
// the temperature measures, Pa for the partial pressure), the sample's temperature in K and its
// total pressure in Pa. The model's options by the names every front end reads
// (conversion::ReadReferenceOptions: "hardy", "wmo", "air", a molar mass, "auto"); an empty
// name keeps the model's default.
struct TReferenceInput {
  std::string Measure;  // "rh-water", "dew-point", ...
  double Value = 0;
  double TemperatureK = 293.15;
  double PressurePa = 101325;
  std::string Formulation;
  std::string Enhancement;
  std::string Gas;
  std::string Bulb;
};

// One measure of the input's humidity at the input's own state.
struct TMeasureValue {
  std::string Measure;  // the measure's name
  std::string Unit;     // the model's unit for it
  bool Ok = false;
  double Value = 0;           // when Ok
  std::int32_t Warnings = 0;  // reference::TWarning bits
  std::string Error;          // the reason, when not Ok
};

// Every one of the model's measures for the input, in the order of reference::TMeasure. An input
// that the model refuses (an unknown name, a value outside its domain) makes every row not Ok
// with the same reason: for a name, the converter's message for it.
std::vector<TMeasureValue> EveryMeasure(const TReferenceInput& input);

// A psychrometric chart at the input's pressure: the mixing ratio (g/kg of dry gas) of the
// relative humidities over water 10, 20, …, 100 % over a temperature range that holds the state,
// its dew point and its wet-bulb temperature with a margin, and the points to mark.
struct TPsychrometricChart {
  bool Ok = false;
  std::string Error;
  double LowK = 0, HighK = 0;             // the temperature axis, K (multiples of 5 °C)
  std::vector<double> TemperaturesK;      // the curves' abscissae
  std::vector<double> MassRatioCurves;    // RH 10 % first: TemperaturesK.size() values per curve,
                                          // NaN where the model gives no value
  double StateK = 0, StateMassRatio = 0;  // the state point
  double DewPointK = 0;                   // on the 100 % curve at the state's mixing ratio
  double WetBulbK = 0, WetBulbMassRatio = 0;  // the wet bulb on the 100 % curve
};

// The standard uncertainties of the input, in the model's SI units (the value in its measure's
// unit, the temperature in K, the pressure in Pa), and whether the formulation's and the
// enhancement factor's own count.
struct TReferenceUncertainties {
  double Value = 0;
  double TemperatureK = 0;
  double PressurePa = 0;
  bool Formulation = true;
  double CoverageFactor = 2;
};

// The expanded uncertainty U = k·u_c of every measure of EveryMeasure (same order, the measure's
// unit; NaN where the measure has no result). The input and the output state are one state here,
// so the temperature and the pressure each enter once, with the sum of their sensitivities at
// both ends (GUM, JCGM 100:2008, 5.1.2 with the shared quantity as one input).
std::vector<double> EveryMeasureUncertainty(const TReferenceInput& input,
                                            const TReferenceUncertainties& uncertainties);

inline constexpr int kChartCurveCount = 10;  // relative humidities 10 to 100 % in steps of 10

// The chart for input with `points` abscissae per curve (at least 2).
TPsychrometricChart PsychrometricChart(const TReferenceInput& input, int points);

}  // namespace humix::conversion
