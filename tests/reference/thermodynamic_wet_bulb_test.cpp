// The thermodynamic wet-bulb temperature (ASHRAE Fundamentals 2017, Chapter 1, eqs. (35) and
// (37)) against psychrolib 1.1.1 (the npm package; its GetHumRatioFromTWetBulb in SI), which
// takes the same equations with Hyland and Wexler's saturation pressure and no enhancement
// factor: the model with --formula hyland-wexler --enhancement none agrees with it to 1e-4 of W
// (its molar-mass ratio 0.621945 against the model's 18.01528 / 28.96546 = 0.621963, 2.9e-5 of
// W_s*, carried and amplified where W is a small difference), and its temperature read back from
// psychrolib's W to 0.3 mK (the same molar-mass ratio). The table was made once with
//   node -e "const p=require('psychrolib');p.SetUnitSystem(p.SI);
//            console.log(p.GetHumRatioFromTWetBulb(T, TW, P))"
// for each row; psychrolib is not part of the build.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reference/reference.h"

namespace humix::reference {
namespace {

struct TPsychrolibRow {
  const char* Name;
  double DryBulbC;
  double WetBulbC;  // thermodynamic
  double PressurePa;
  double MixingRatio;  // psychrolib's W, kg/kg
};

class ThermodynamicWetBulb : public ::testing::TestWithParam<TPsychrolibRow> {
 protected:
  static TModel PsychrolibModel() {
    TModel model;
    model.Formulation = TFormulation::rfHylandWexler;
    model.Enhancement = TEnhancement::reNone;
    return model;
  }
};

TEST_P(ThermodynamicWetBulb, GivesPsychrolibsMixingRatio) {
  const TPsychrolibRow& row = GetParam();
  const TModel model = PsychrolibModel();
  const double tw = row.WetBulbC + 273.15;
  const double w = AdiabaticSaturationRatio(model, TModelDeltas<double>{}, tw < kIcePointK, tw,
                                            row.DryBulbC + 273.15, row.PressurePa);
  EXPECT_NEAR(w, row.MixingRatio, 1e-4 * row.MixingRatio);
}

TEST_P(ThermodynamicWetBulb, ReadsPsychrolibsMixingRatioBack) {
  const TPsychrolibRow& row = GetParam();
  const TModel model = PsychrolibModel();
  bool ice = false;
  const double tw = ThermodynamicWetBulbTemperature(model, TModelDeltas<double>{}, row.MixingRatio,
                                                    row.DryBulbC + 273.15, row.PressurePa, ice);
  EXPECT_NEAR(tw - 273.15, row.WetBulbC, 3e-4);
  EXPECT_EQ(ice, row.WetBulbC < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Psychrolib, ThermodynamicWetBulb,
    ::testing::Values(TPsychrolibRow{"Room", 20, 13.78, 101325, 0.00725798838589},
                      TPsychrolibRow{"Warm", 30, 20.06, 101325, 0.0105969604829},
                      TPsychrolibRow{"HotAt20", 40, 20, 101325, 0.00640078596503},
                      TPsychrolibRow{"HotDry", 40, 18.57, 101325, 0.00457013182475},
                      TPsychrolibRow{"Cool", 5, 3.59, 101325, 0.00431565613896},
                      TPsychrolibRow{"At80kPa", 25, 19.06, 80000, 0.0151363113144},
                      TPsychrolibRow{"At200kPa", 35, 24.44, 200000, 0.00529051105765},
                      TPsychrolibRow{"IceBulb", -5, -6.33, 101325, 0.00173358337434},
                      TPsychrolibRow{"ColdIceBulb", -20, -20.77, 101325, 0.000315705141884},
                      TPsychrolibRow{"Hot", 60, 34.92, 101325, 0.0254866314490},
                      TPsychrolibRow{"At50kPa", 2, 1.57, 50000, 0.00845736796980}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every mixing ratio has one thermodynamic wet bulb: over a dense range of W around the one
// whose wet bulb is 0 °C the temperature rises with W, and converts back to W (but on the
// plateau at exactly 0 °C, which the states between the water and ice equations share).
TEST(ThermodynamicWetBulbAtZero, EachMixingRatioHasOneReading) {
  TModel model;
  const double t = 274.15;
  for (double p : {5e4, 101325.0, 3e5}) {
    const double low =
        AdiabaticSaturationRatio(model, TModelDeltas<double>{}, true, kIcePointK - 0.2, t, p);
    const double high =
        AdiabaticSaturationRatio(model, TModelDeltas<double>{}, false, kIcePointK + 0.2, t, p);
    double last = 0;
    for (int i = 0; i <= 1000; ++i) {
      const double w = low + (high - low) * i / 1000.0;
      bool ice = false;
      const double tw =
          ThermodynamicWetBulbTemperature(model, TModelDeltas<double>{}, w, t, p, ice);
      ASSERT_GE(tw, last) << w << " at " << p << " Pa";
      last = tw;
      if (tw == kIcePointK) continue;
      const double back = AdiabaticSaturationRatio(model, TModelDeltas<double>{}, ice, tw, t, p);
      ASSERT_NEAR(back, w, 1e-12 * std::fabs(w)) << tw << " K at " << p << " Pa";
    }
  }
}

}  // namespace
}  // namespace humix::reference
