// The printed forms of an uncertainty: "value ± U (k = 2)", the budget table, the Monte Carlo
// lines and the JSON object.
#include "cli/uncertainty_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace humix::cli {
namespace {

uncertainty::TBudget Budget(double value, double u, double k = 2) {
  uncertainty::TBudget budget;
  budget.Value = value;
  budget.U = u;
  budget.K = k;
  budget.Expanded = k * u;
  return budget;
}

struct TResultCase {
  std::string Name;
  double Value;
  double U;
  char Separator;
  std::string Expected;
};

class UncertainResult : public testing::TestWithParam<TResultCase> {};

TEST_P(UncertainResult, RoundsToTheTwoDigitsOfU) {
  const TResultCase& c = GetParam();
  EXPECT_EQ(FormatUncertainResult(Budget(c.Value, c.U), "°C", c.Separator), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UncertainResult,
    testing::Values(TResultCase{"TwoDigits", 9.27123, 0.09517, '.', "9.27 ± 0.19 °C (k = 2)"},
                    TResultCase{"CarryToOneMoreDigit", 9.27123, 0.0498, '.',
                                "9.27 ± 0.10 °C (k = 2)"},
                    TResultCase{"Comma", 9.27123, 0.09517, ',', "9,27 ± 0,19 °C (k = 2)"},
                    TResultCase{"LargeU", 1234.5, 61, '.', "1230 ± 120 °C (k = 2)"},
                    TResultCase{"Negative", -40.12345, 0.0012, '.', "-40.1234 ± 0.0024 °C (k = 2)"},
                    // U beyond what the value's double can show, or with more digits than a double
                    // holds before the point: both in the exponent form.
                    TResultCase{"TinyU", 9.2756239142361778, 3e-301, '.',
                                "9.2756239142361778 ± 6e-301 °C (k = 2)"},
                    TResultCase{"HugeU", 9.2756239142361778, 2.95e299, ',',
                                "9,2756239142361778 ± 5,9e+299 °C (k = 2)"}),
    [](const testing::TestParamInfo<TResultCase>& info) { return info.param.Name; });

TEST(BudgetTable, OneLinePerInputWithUnits) {
  uncertainty::TBudget budget = Budget(9.27, 0.1);
  budget.Lines = {{"value", 0.5, 0.19, 0.095, 0.9}, {"t-in", 0.05, 0.33, 0.0165, 0.1}};
  const TBudgetUnits units{"°C", {"%", "°C"}, {"value", "t-in"}};
  const std::string table = FormatBudgetTable(budget, units, '.');
  EXPECT_NE(table.find("input"), std::string::npos);
  EXPECT_NE(table.find("value        0.5 %"), std::string::npos) << table;
  EXPECT_NE(table.find("0.19 °C/%"), std::string::npos) << table;
  EXPECT_NE(table.find("0.33 °C/°C"), std::string::npos) << table;
  EXPECT_NE(table.find("90.0 %"), std::string::npos) << table;
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3);
}

TEST(BudgetJson, KeysAndShortestNumbers) {
  uncertainty::TBudget budget = Budget(9.25, 0.125);
  budget.Lines = {{"value", 0.5, 0.25, 0.125, 1.0}};
  EXPECT_EQ(BudgetJson(budget, std::nullopt),
            "{\"value\": 9.25, \"u\": 0.125, \"U\": 0.25, \"k\": 2, \"budget\": [{\"input\": "
            "\"value\", \"u\": 0.5, \"c\": 0.25, \"contribution\": 0.125, \"share\": 1}]}");
  uncertainty::TMonteCarloResult mc;
  mc.Trials = 1000;
  mc.Mean = 9.25;
  mc.Sd = 0.125;
  mc.Low = 9;
  mc.High = 9.5;
  mc.Verdict = uncertainty::TMonteCarloVerdict::mvAgrees;
  mc.Agrees = true;
  const std::string json = BudgetJson(budget, mc);
  EXPECT_NE(json.find("\"monte_carlo\": {\"trials\": 1000, \"failed\": 0, \"mean\": 9.25, \"sd\": "
                      "0.125, \"low\": 9, \"high\": 9.5, \"agrees\": true, \"verdict\": "
                      "\"agrees\"}"),
            std::string::npos)
      << json;
}

// The columns a line takes on a terminal: its characters, each UTF-8 sequence one ("°" is two
// bytes).
std::size_t Columns(std::string_view line) {
  return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Every line of text, each ended by a newline, within 80 columns.
testing::AssertionResult WithinEightyColumns(const std::string& text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) return testing::AssertionFailure() << "no newline: " << text;
    const std::string_view line(text.data() + begin, end - begin);
    if (Columns(line) > 80) {
      return testing::AssertionFailure() << Columns(line) << " columns: " << line;
    }
    begin = end + 1;
  }
  return testing::AssertionSuccess();
}

TEST(MonteCarloLines, SayTheVerdict) {
  uncertainty::TMonteCarloResult mc;
  mc.Trials = 100000;
  mc.Mean = 9.2712;
  mc.Sd = 0.0952;
  mc.Low = 9.085;
  mc.High = 9.458;
  mc.GumLow = 9.0846;
  mc.GumHigh = 9.4578;
  mc.Tolerance = 0.0005;
  mc.Verdict = uncertainty::TMonteCarloVerdict::mvAgrees;
  mc.Agrees = true;
  const std::string text = FormatMonteCarlo(mc, "°C", '.');
  EXPECT_NE(text.find("100000 trials"), std::string::npos) << text;
  EXPECT_NE(text.find(": agrees"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
  EXPECT_TRUE(WithinEightyColumns(text));
  // Too few trials to know the interval's ends to δ (JCGM 101:2008, 7.9.4).
  mc.Verdict = uncertainty::TMonteCarloVerdict::mvCannotJudge;
  mc.Agrees = false;
  const std::string unjudged = FormatMonteCarlo(mc, "°C", '.');
  EXPECT_NE(unjudged.find(": cannot judge to 0.0005 °C"), std::string::npos) << unjudged;
  mc.Verdict = uncertainty::TMonteCarloVerdict::mvDisagrees;
  mc.Failed = 3;
  const std::string failed = FormatMonteCarlo(mc, "°C", '.');
  EXPECT_NE(failed.find("3 without a result"), std::string::npos) << failed;
  EXPECT_NE(failed.find("does not agree"), std::string::npos) << failed;
  EXPECT_TRUE(WithinEightyColumns(failed));
  // The widest lines --monte-carlo gives: the most trials, every one without a result but one,
  // negative figures with the digits of a small standard deviation, the longest unit.
  mc.Trials = 10000000;
  mc.Failed = 9999999;
  mc.Mean = -1234.56789;
  mc.Sd = 0.0000123;
  mc.Low = -1234.5679;
  mc.High = -1234.5678;
  mc.GumLow = -1234.56792;
  mc.GumHigh = -1234.56786;
  mc.Tolerance = 0.0000005;
  EXPECT_TRUE(WithinEightyColumns(FormatMonteCarlo(mc, "µmol/mol", ',')));
}

}  // namespace
}  // namespace humix::cli
