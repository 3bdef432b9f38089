// Each saturation formulation and the enhancement factor against the check values published
// with it, to the digits given there; each table names its source.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reference/reference.h"

namespace humix::reference {
namespace {

struct TCheckRow {
  const char* Name;
  TFormulation Formulation;
  bool OverIce;
  double TemperatureK;
  double PressurePa;  // the published value
  double Tolerance;   // half a unit in the last published digit, Pa
};

class SaturationCheckValue : public ::testing::TestWithParam<TCheckRow> {};

TEST_P(SaturationCheckValue, MatchesThePublishedDigits) {
  const TCheckRow& row = GetParam();
  const double p = row.OverIce ? SaturationIce(row.Formulation, row.TemperatureK)
                               : SaturationWater(row.Formulation, row.TemperatureK);
  EXPECT_NEAR(p, row.PressurePa, row.Tolerance);
}

// IAPWS SR1-86(1992) (Wagner and Pruss 1993), Table 1: the saturation pressure at the triple
// point, the normal boiling point and the critical point, to six significant digits.
// IAPWS R14-08(2011), Table 3: the sublimation pressure at 230 K, 8.947 35e-6 MPa.
INSTANTIATE_TEST_SUITE_P(
    Iapws, SaturationCheckValue,
    ::testing::Values(
        TCheckRow{"WaterTriplePoint", TFormulation::rfIapws, false, 273.16, 611.657, 0.0005},
        TCheckRow{"WaterNormalBoilingPoint", TFormulation::rfIapws, false, 373.1243, 101325.0, 0.5},
        TCheckRow{"WaterCriticalPoint", TFormulation::rfIapws, false, 647.096, 22.064e6, 500.0},
        TCheckRow{"IceAt230K", TFormulation::rfIapws, true, 230.0, 8.94735, 0.000005},
        TCheckRow{"IceTriplePoint", TFormulation::rfIapws, true, 273.16, 611.657, 0.0005}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::reference
