// Pressure units: the conversion of a typed number to millibar.
#include "calc/pressure_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace humix::calc {
namespace {

struct TUnitRow {
  const char* Name;
  long double Typed;
  std::int32_t Unit;
  long double ExpectedMbar;
  long double Tolerance;  // mbar; 0 for an exact result
};

class PressureUnits : public ::testing::TestWithParam<TUnitRow> {};

TEST_P(PressureUnits, ToMillibar) {
  const TUnitRow& row = GetParam();
  const long double mbar = PressureToMbar(row.Typed, row.Unit).Value();
  if (row.Tolerance == 0) {
    EXPECT_EQ(mbar, row.ExpectedMbar);
  } else {
    EXPECT_NEAR(static_cast<double>(mbar), static_cast<double>(row.ExpectedMbar),
                static_cast<double>(row.Tolerance));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Units, PressureUnits,
    ::testing::Values(TUnitRow{"Atm", 1, puAtm, 1013.246L, 0}, TUnitRow{"Mbar", 1, puMbar, 1, 0},
                      TUnitRow{"KPa", 1, puKPa, 10, 0},
                      // Divided by 1.033 first, then multiplied by 1013.246.
                      TUnitRow{"KgfPerCm2", 1, puKgfPerCm2, 1.0L / 1.033L * 1013.246L, 0},
                      TUnitRow{"KgfPerCm2IsNot980_665", 1, puKgfPerCm2, 980.8771L, 5e-5L},
                      TUnitRow{"MmHg", 1, puMmHg, 1.333218421052631579L, 0},
                      TUnitRow{"SevenHundredSixtyMmHgIsOneAtm", 760, puMmHg, 1013.246L, 1e-12L}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PressureUnitsFailure, OverflowAndUnknownUnitFail) {
  const long double huge = std::numeric_limits<long double>::max();
  EXPECT_THROW(PressureToMbar(huge, puAtm), TCalcFailure);
  EXPECT_THROW(PressureToMbar(huge, puKPa), TCalcFailure);
  EXPECT_THROW(PressureToMbar(1, -1), TCalcFailure);
  EXPECT_THROW(PressureToMbar(1, 5), TCalcFailure);
  EXPECT_EQ(PressureToMbar(huge, puMbar).Value(), huge);
}

}  // namespace
}  // namespace humix::calc
