// Round trips: a humidity taken to every other measure at another state and back returns to
// itself to 1e-9 relative, over both phases, three carrier gases and 1 kPa to 2 MPa.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reference/reference.h"

namespace humix::reference {
namespace {

struct TTripRow {
  const char* Name;
  double InK, InPa, OutK, OutPa;
  double SaturationShare;  // x as a share of the saturation mole fraction at the input state
  double GasMolarMass;
  bool GasIsAir;
  TBulb Bulb;
  TFormulation Formulation;
};

class RoundTrip : public ::testing::TestWithParam<TTripRow> {};

TEST_P(RoundTrip, EveryPairOfMeasuresReturnsItsInput) {
  const TTripRow& row = GetParam();
  TModel model;
  model.Formulation = row.Formulation;
  model.GasMolarMass = row.GasMolarMass;
  model.GasIsAir = row.GasIsAir;
  model.Bulb = row.Bulb;
  const TStateT<double> in{row.InK, row.InPa};
  const TStateT<double> out{row.OutK, row.OutPa};
  const TModelDeltas<double> none;
  std::uint8_t warnings = 0;
  const bool ice = row.InK < kIcePointK;
  const double x = row.SaturationShare * SaturationMoleFraction(model, none, ice, in);
  for (int f = 0; f < kMeasureCount; ++f) {
    const auto from = static_cast<TMeasure>(f);
    if (from == TMeasure::rmEnthalpy && !row.GasIsAir) continue;
    const double start = MeasureOf(from, x, in, model, none, warnings);
    for (int t = 0; t < kMeasureCount; ++t) {
      const auto to = static_cast<TMeasure>(t);
      if (to == TMeasure::rmEnthalpy && !row.GasIsAir) continue;
      const TResult there = Convert(from, start, in, to, out, model);
      ASSERT_TRUE(there.Ok) << MeasureName(from) << " -> " << MeasureName(to) << ": "
                            << there.Error;
      const TResult back = Convert(to, there.Value, out, from, in, model);
      ASSERT_TRUE(back.Ok) << MeasureName(to) << " -> " << MeasureName(from) << ": " << back.Error;
      EXPECT_NEAR(back.Value, start, std::fabs(start) * 1e-9)
          << MeasureName(from) << " -> " << MeasureName(to) << " -> back";
    }
  }
}

constexpr double kAir = kDryAirMolarMass;
constexpr double kHelium = 4.002602;
constexpr double kSf6 = 146.0554;

INSTANTIATE_TEST_SUITE_P(
    States, RoundTrip,
    ::testing::Values(TTripRow{"WaterAirAtmosphere", 293.15, 101325, 303.15, 101325, 0.5, kAir,
                               true, TBulb::rbAuto, TFormulation::rfHardy},
                      TTripRow{"WaterAir1kPaTo2MPa", 280.15, 1000, 353.15, 2e6, 0.3, kAir, true,
                               TBulb::rbAuto, TFormulation::rfHardy},
                      TTripRow{"WaterAir2MPaTo1kPa", 318.15, 2e6, 283.15, 1000, 0.8, kAir, true,
                               TBulb::rbAuto, TFormulation::rfHardy},
                      TTripRow{"IceAirAtmosphere", 253.15, 101325, 243.15, 90000, 0.6, kAir, true,
                               TBulb::rbAuto, TFormulation::rfHardy},
                      TTripRow{"IceAirColdAndDry", 213.15, 50000, 233.15, 101325, 0.2, kAir, true,
                               TBulb::rbAuto, TFormulation::rfHardy},
                      TTripRow{"IceHelium2MPa", 263.15, 2e6, 293.15, 1e5, 0.9, kHelium, false,
                               TBulb::rbAuto, TFormulation::rfHardy},
                      TTripRow{"WaterHelium1kPa", 278.15, 1000, 263.15, 3000, 0.4, kHelium, false,
                               TBulb::rbAuto, TFormulation::rfHardy},
                      TTripRow{"WaterSf6", 288.15, 500000, 308.15, 101325, 0.7, kSf6, false,
                               TBulb::rbWater, TFormulation::rfHardy},
                      TTripRow{"IceSf6IceBulb", 258.15, 101325, 268.15, 1e6, 0.5, kSf6, false,
                               TBulb::rbIce, TFormulation::rfHardy}),
    [](const auto& info) { return std::string(info.param.Name); });

// The dew point rises strictly with the mole fraction, over the whole domain.
TEST(DewPoint, IncreasesStrictlyWithTheMoleFraction) {
  const TModel model;
  const TModelDeltas<double> none;
  const TStateT<double> state{293.15, 101325};
  double previous = 0;
  for (double x = 1e-9; x < 0.5; x *= 1.05) {
    std::uint8_t warnings = 0;
    const double dew = MeasureOf(TMeasure::rmDewPoint, x, state, model, none, warnings);
    ASSERT_GT(dew, previous) << "x = " << x;
    previous = dew;
  }
}

}  // namespace
}  // namespace humix::reference
