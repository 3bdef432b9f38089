// The result does not depend on the order in which the fields were typed: the same edits of the
// five fields (each field's own edits in their order, some not numbers, some with a change of the
// pressure unit) interleaved in different ways end in the same state and the same result text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/field_handlers.h"
#include "calc/pressure_unit.h"
#include "calc/recalculate.h"
#include "random_states.h"

namespace humix::properties {
namespace {

constexpr int kStatesPerCase = 150;  // per formula set and separator
constexpr int kInterleavings = 3;    // orders tried against the field-by-field one

enum TField { fInputTemp, fOutputTemp, fInputValue, fInputPressure, fOutputPressure, fCount };

// One edit: the field's new text and, for a pressure field, the unit selected (-1: none).
struct TEdit {
  TField Field;
  std::string Text;
  std::int32_t Unit = calc::puMbar;
};

// Texts that are not numbers: the field keeps its last good value.
constexpr std::array<const char*, 6> kNotNumbers = {"", "-", "1 000", "abc", "1,000.5", "20°"};

// Realistic pressures in each unit: 700 to 1100 mbar.
constexpr std::array<std::array<long double, 2>, calc::kPressureUnitCount> kPressureRanges = {{
    {0.714L, 1.121L},  // kgf/cm²
    {525, 825},        // mmHg
    {700, 1100},       // mbar
    {70, 110},         // kPa
    {0.691L, 1.085L},  // atm
}};

// Realistic input values of each measure.
constexpr std::array<std::array<long double, 2>, calc::kMeasureCount> kValueRanges = {{
    {0, 100},    // relative humidity over water or ice, %
    {0, 100},    // relative humidity over water, %
    {-60, 40},   // dew or frost point, °C
    {-60, 40},   // dew point, °C
    {0, 50},     // mass concentration, g/m³
    {0, 70},     // partial pressure, mbar
    {0, 70000},  // volume fraction, ppmV
    {0, 45},     // mass ratio, g/kg
    {-20, 40},   // wet-bulb temperature, °C
}};

// A number as typed: up to three decimals, with the given separator.
std::string Typed(std::mt19937_64& random, long double low, long double high, char separator) {
  char buffer[64];
  const int decimals = std::uniform_int_distribution<int>(0, 3)(random);
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, Uniform(random, low, high),
                                 std::chars_format::fixed, decimals)
                       .ptr;
  std::string text(buffer, end);
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

// One edit of the field: mostly a realistic number, sometimes a text that is not one; a pressure
// sometimes in another unit or with no unit selected.
TEdit RandomEdit(std::mt19937_64& random, TField field, std::int32_t inputMeasure, char separator) {
  TEdit edit{field, ""};
  if (std::uniform_int_distribution<int>(0, 5)(random) == 0) {
    edit.Text =
        kNotNumbers[std::uniform_int_distribution<std::size_t>(0, kNotNumbers.size() - 1)(random)];
  } else if (field == fInputTemp || field == fOutputTemp) {
    edit.Text = Typed(random, -40, 50, separator);
  } else if (field == fInputValue) {
    const auto& range = kValueRanges[static_cast<std::size_t>(inputMeasure)];
    edit.Text = Typed(random, range[0], range[1], separator);
  }
  if (field == fInputPressure || field == fOutputPressure) {
    edit.Unit =
        std::uniform_int_distribution<std::int32_t>(-1, calc::kPressureUnitCount - 1)(random);
    const auto& range =
        kPressureRanges[static_cast<std::size_t>(edit.Unit < 0 ? calc::puMbar : edit.Unit)];
    if (edit.Text.empty()) edit.Text = Typed(random, range[0], range[1], separator);
  }
  return edit;
}

struct TOutcome {
  calc::TCalcState State;
  std::string Text;  // the result field after the last edit
};

// Runs the edits through the field handlers from a state as start-up leaves it.
TOutcome RunEdits(const std::vector<TEdit>& edits, calc::TFormulaChoice formula,
                  std::int32_t inputMeasure, std::int32_t outputMeasure,
                  const std::string& separator) {
  TOutcome outcome;
  outcome.State.Formula = formula;
  calc::TNumericEntry entry{outcome.State, separator, [&] {
                              outcome.Text = calc::Recalculate(outcome.State, inputMeasure,
                                                               outputMeasure, separator);
                            }};
  InputTempChange(entry, "20");
  OutputTempChange(entry, "20");
  InputValueChange(entry, "0");
  InputPressureChange(entry, calc::puAtm, "1");
  OutputPressureChange(entry, calc::puAtm, "1");
  for (const TEdit& edit : edits) {
    switch (edit.Field) {
      case fInputTemp:
        InputTempChange(entry, edit.Text);
        break;
      case fOutputTemp:
        OutputTempChange(entry, edit.Text);
        break;
      case fInputValue:
        InputValueChange(entry, edit.Text);
        break;
      case fInputPressure:
        InputPressureChange(entry, edit.Unit, edit.Text);
        break;
      case fOutputPressure:
        OutputPressureChange(entry, edit.Unit, edit.Text);
        break;
      case fCount:
        break;
    }
  }
  return outcome;
}

// The same edits in another order that keeps each field's own edits in their order.
std::vector<TEdit> Interleave(const std::vector<std::vector<TEdit>>& byField,
                              std::mt19937_64& random) {
  std::vector<TField> order;
  for (const auto& edits : byField) {
    for (const TEdit& edit : edits) order.push_back(edit.Field);
  }
  std::shuffle(order.begin(), order.end(), random);
  std::array<std::size_t, fCount> next{};
  std::vector<TEdit> edits;
  for (const TField field : order) edits.push_back(byField[field][next[field]++]);
  return edits;
}

std::string Describe(const std::vector<TEdit>& edits) {
  static constexpr std::array<const char*, fCount> kNames = {
      "InputTemp", "OutputTemp", "InputValue", "InputPressure", "OutputPressure"};
  std::string text;
  for (const TEdit& edit : edits) {
    text += std::string(kNames[edit.Field]) + "=\"" + edit.Text + "\"";
    if (edit.Field == fInputPressure || edit.Field == fOutputPressure) {
      text += "/" + std::to_string(edit.Unit);
    }
    text += " ";
  }
  return text;
}

class FieldOrder : public ::testing::TestWithParam<std::tuple<calc::TFormulaChoice, char>> {};

TEST_P(FieldOrder, DoesNotChangeTheResult) {
  const auto [formula, separatorChar] = GetParam();
  const std::string separator(1, separatorChar);
  std::mt19937_64 random = SeededGenerator("FieldOrder" + std::to_string(formula) + separator);
  for (int i = 0; i < kStatesPerCase; ++i) {
    const auto inputMeasure = std::uniform_int_distribution<std::int32_t>(0, 8)(random);
    const auto outputMeasure = std::uniform_int_distribution<std::int32_t>(0, 8)(random);
    std::vector<std::vector<TEdit>> byField(fCount);
    std::vector<TEdit> fieldByField;
    for (int f = 0; f < fCount; ++f) {
      const int count = std::uniform_int_distribution<int>(1, 3)(random);
      for (int k = 0; k < count; ++k) {
        byField[f].push_back(
            RandomEdit(random, static_cast<TField>(f), inputMeasure, separatorChar));
        fieldByField.push_back(byField[f].back());
      }
    }
    const TOutcome expected =
        RunEdits(fieldByField, formula, inputMeasure, outputMeasure, separator);
    for (int k = 0; k < kInterleavings; ++k) {
      const std::vector<TEdit> edits = Interleave(byField, random);
      const TOutcome outcome = RunEdits(edits, formula, inputMeasure, outputMeasure, separator);
      ASSERT_EQ(outcome.Text, expected.Text)
          << "measures " << inputMeasure << " -> " << outputMeasure
          << "\n  field by field: " << Describe(fieldByField)
          << "\n  interleaved:    " << Describe(edits);
      EXPECT_EQ(outcome.State.InputValue, expected.State.InputValue);
      EXPECT_EQ(outcome.State.InputTempK, expected.State.InputTempK);
      EXPECT_EQ(outcome.State.OutputTempK, expected.State.OutputTempK);
      EXPECT_EQ(outcome.State.InputPressure, expected.State.InputPressure);
      EXPECT_EQ(outcome.State.OutputPressure, expected.State.OutputPressure);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    FormulasAndSeparators, FieldOrder,
    ::testing::Combine(::testing::Values(calc::kFormulaWmo, calc::kFormulaGoffGratch),
                       ::testing::Values('.', ',')),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) == calc::kFormulaWmo ? "Wmo" : "GoffGratch") +
             (std::get<1>(info.param) == '.' ? "Point" : "Comma");
    });

}  // namespace
}  // namespace humix::properties
