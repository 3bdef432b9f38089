// The field handlers: store on a good parse, keep the last good value otherwise, always
// recalculate.
#include "calc/field_handlers.h"

#include "calc/pressure_unit.h"

#include <gtest/gtest.h>

#include <string>

namespace humix::calc {
namespace {

class FieldHandlers : public ::testing::Test {
 protected:
  TCalcState state;
  int recalculations = 0;
  TNumericEntry entry{state, ",", [this] { ++recalculations; }};
};

TEST_F(FieldHandlers, TemperaturesAreStoredInKelvin) {
  InputTempChange(entry, "20");
  EXPECT_EQ(state.InputTempK, 20 + 273.16L);
  OutputTempChange(entry, "0");
  EXPECT_EQ(state.OutputTempK, 273.16L);  // exactly the ice point: water
  OutputTempChange(entry, "-273,16");
  EXPECT_EQ(state.OutputTempK, 0.0L);
  EXPECT_EQ(recalculations, 3);
}

TEST_F(FieldHandlers, ValueIsStoredAsTyped) {
  InputValueChange(entry, "1.5");
  EXPECT_EQ(state.InputValue, 1.5L);
  InputValueChange(entry, "1,5");
  EXPECT_EQ(state.InputValue, 1.5L);
}

struct TBadText {
  const char* Name;
  const char* Text;
};

class FieldHandlersKeepTheLastGoodValue : public FieldHandlers,
                                          public ::testing::WithParamInterface<TBadText> {};

TEST_P(FieldHandlersKeepTheLastGoodValue, AndStillRecalculate) {
  InputValueChange(entry, "7");
  InputTempChange(entry, "25");
  OutputTempChange(entry, "30");
  InputPressureChange(entry, puMbar, "900");
  OutputPressureChange(entry, puMbar, "800");
  ASSERT_EQ(recalculations, 5);
  const std::string text = GetParam().Text;
  InputValueChange(entry, text);
  InputTempChange(entry, text);
  OutputTempChange(entry, text);
  InputPressureChange(entry, puMbar, text);
  OutputPressureChange(entry, puMbar, text);
  EXPECT_EQ(state.InputValue, 7.0L);
  EXPECT_EQ(state.InputTempK, 25 + 273.16L);
  EXPECT_EQ(state.OutputTempK, 30 + 273.16L);
  EXPECT_EQ(state.InputPressure, 900.0L);
  EXPECT_EQ(state.OutputPressure, 800.0L);
  EXPECT_EQ(recalculations, 10);
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldHandlersKeepTheLastGoodValue,
                         ::testing::Values(TBadText{"Empty", ""}, TBadText{"Minus", "-"},
                                           TBadText{"ThousandsSeparator", "1 000"},
                                           TBadText{"TwoSeparators", "1,000.5"},
                                           TBadText{"Degree", "20°"}, TBadText{"Hex", "0x10"},
                                           TBadText{"ExponentTooLong", "1e5000"},
                                           TBadText{"LeadingTab", "\t1"},
                                           TBadText{"TooLarge", "1e4999"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FieldHandlers, ClearingTheValueKeepsItAndZeroIsStoredAfterwards) {
  InputValueChange(entry, "42");
  InputValueChange(entry, "");
  EXPECT_EQ(state.InputValue, 42.0L);
  InputValueChange(entry, "0");
  EXPECT_EQ(state.InputValue, 0.0L);
}

TEST_F(FieldHandlers, PressureUnitChangeReconvertsTheSameText) {
  InputPressureChange(entry, puAtm, "1");
  EXPECT_EQ(state.InputPressure, 1013.246L);
  InputPressureChange(entry, puKPa, "1");
  EXPECT_EQ(state.InputPressure, 10.0L);
  OutputPressureChange(entry, puMmHg, "760");
  EXPECT_NEAR(static_cast<double>(state.OutputPressure), 1013.246, 1e-12);
}

TEST_F(FieldHandlers, PressureWithoutUnitReadsNothingButRecalculates) {
  InputPressureChange(entry, puMbar, "500");
  OutputPressureChange(entry, puMbar, "600");
  InputPressureChange(entry, -1, "1");
  OutputPressureChange(entry, 5, "1");
  EXPECT_EQ(state.InputPressure, 500.0L);
  EXPECT_EQ(state.OutputPressure, 600.0L);
  EXPECT_EQ(recalculations, 4);
}

TEST_F(FieldHandlers, PressureOverflowKeepsTheLastGoodValue) {
  InputPressureChange(entry, puMbar, "1");
  InputPressureChange(entry, puAtm, "1e4931");  // reads, but overflows in millibar
  EXPECT_EQ(state.InputPressure, 1.0L);
  InputPressureChange(entry, puMbar, "1e4931");  // the same number in millibar fits
  EXPECT_EQ(state.InputPressure, 1e4931L);
}

TEST_F(FieldHandlers, AMissingBindingIsNoCrash) {
  TNumericEntry bare{state, ".", nullptr};
  InputValueChange(bare, "3");
  EXPECT_EQ(state.InputValue, 3.0L);
}

}  // namespace
}  // namespace humix::calc
