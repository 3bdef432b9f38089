// humix-convert with uncertainties: the single conversion's "value ± U (k = 2)" with its budget,
// its Monte Carlo check and JSON form, the batch's u and U columns and budget columns, and the
// options that do not read or do not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter_process.h"

namespace humix::cli {
namespace {

// A hygrometer's reading: 50 % ± 0.5 % at 23 °C ± 0.05 °C, converted to the dew point.
std::vector<std::string> Hygrometer(const std::vector<std::string>& more = {}) {
  std::vector<std::string> args = {"--model",  "reference", "--from", "rh-water", "--value",
                                   "50",       "--u-value", "0.5",    "--t-in",   "23",
                                   "--u-t-in", "0.05",      "--to",   "dew-point"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct TSingleCase {
  const char* Name;
  std::vector<std::string> Args;
  int Status;
  std::vector<std::string> OutHas;  // texts that standard output holds
  std::vector<std::string> OutLacks;
  std::vector<std::string> ErrHas;  // texts that standard error holds; none: it is empty
};

void PrintTo(const TSingleCase& c, std::ostream* out) {
  *out << c.Name;
}

class UncertainSingle : public testing::TestWithParam<TSingleCase> {};

TEST_P(UncertainSingle, PrintsTheBudget) {
  const TSingleCase& c = GetParam();
  const TProcessResult result = RunConverter(c.Args);
  EXPECT_EQ(result.Status, c.Status) << result.Err;
  for (const std::string& text : c.OutHas)
    EXPECT_NE(result.Out.find(text), std::string::npos) << text << "\n" << result.Out;
  for (const std::string& text : c.OutLacks)
    EXPECT_EQ(result.Out.find(text), std::string::npos) << text << "\n" << result.Out;
  if (c.ErrHas.empty()) {
    EXPECT_EQ(result.Err, "");
  }
  for (const std::string& text : c.ErrHas)
    EXPECT_NE(result.Err.find(text), std::string::npos) << text << "\n" << result.Err;
}

// The dew point of 50 % at 23 °C is 12.03 °C; its sensitivity to the humidity, 0.303 °C per %,
// and to the temperature, 0.918, follow from the Magnus-like slope of e_s; the formulation's
// error at 23 °C and at the dew point 12 °C, 11 K apart, is correlated by
// exp(-1.1) and counts in part; the enhancement factor's acts alike at both and cancels.
INSTANTIATE_TEST_SUITE_P(
    Cases, UncertainSingle,
    testing::Values(
        TSingleCase{"ValueWithExpandedUncertainty",
                    Hygrometer(),
                    0,
                    {"12.03 ± 0.32 °C (k = 2)\n\ninput", "\nvalue        0.5 %", "0.303 °C/%",
                     "\nt-in         0.05 °C", "91.6 %", "\nformulation  ", "\nenhancement  "},
                    {"Monte Carlo"},
                    {}},
        TSingleCase{"FormulationLeftOut",
                    Hygrometer({"--u-formula", "off"}),
                    0,
                    {"12.03 ± 0.32 °C (k = 2)"},
                    {"formulation", "enhancement"},
                    {}},
        TSingleCase{"CoverageFactorThree",
                    Hygrometer({"--coverage-factor", "3"}),
                    0,
                    {"12.03 ± 0.48 °C (k = 3)"},
                    {},
                    {}},
        TSingleCase{"DecimalComma",
                    Hygrometer({"--decimal", ","}),
                    0,
                    {"12,03 ± 0,32 °C (k = 2)", "0,303 °C/%"},
                    {},
                    {}},
        TSingleCase{
            "KelvinAndPascals",
            {"--model",     "reference", "--from",   "rh-water", "--value", "50",       "--u-value",
             "0.5",         "--t-in",    "296.15",   "--t-unit", "k",       "--p-in",   "101325",
             "--p-in-unit", "Pa",        "--u-p-in", "100",      "--to",    "dew-point"},
            0,
            {"285.18 ± 0.30 K (k = 2)", "\np-in         100 Pa"},
            {},
            {}},
        TSingleCase{
            "SeveralOutputsOneBudgetEach",
            {"--model", "reference", "--from", "rh-water", "--value", "50", "--u-value", "0.5",
             "--t-in", "23", "--to", "dew-point,mass-ratio"},
            0,
            {"dew-point: 12.03 ± 0.30 °C (k = 2)\n", " %\n\nmass-ratio: 8.78 ± 0.18 g/kg (k = 2)"},
            {},
            {}},
        // 20 000 draws know the interval's ends to about 0.01 °C, not to δ = 0.005 °C, the
        // numerical tolerance of two digits of u_c (JCGM 101:2008, 7.9.4): no verdict either way.
        TSingleCase{"MonteCarloCannotJudgeWithFewTrials",
                    Hygrometer({"--monte-carlo", "20000"}),
                    0,
                    {"Monte Carlo, 20000 trials: mean 12.03", "shortest 95 % interval [11.7",
                     "first-order 95 % interval [11.72", ": cannot judge to 0.005 °C"},
                    {"does not agree", ": agrees"},
                    {}},
        // At 2 ± 1 µmol/mol the frost point is far from linear in the humidity.
        TSingleCase{"MonteCarloDisagreesAtTraceHumidity",
                    {"--model", "reference", "--from", "ppmv", "--value", "2", "--u-value", "1",
                     "--to", "frost-point", "--monte-carlo", "20000"},
                    0,
                    {": does not agree"},
                    {},
                    {}},
        TSingleCase{
            "JsonObject",
            Hygrometer({"--format", "json"}),
            0,
            {"{\"value\": 12.03", "\"k\": 2, \"budget\": [{\"input\": \"value\", \"u\": 0.5",
             "{\"input\": \"t-in\""},
            {"monte_carlo", "±"},
            {}},
        TSingleCase{"JsonWithMonteCarlo",
                    Hygrometer({"--format", "json", "--monte-carlo", "5000"}),
                    0,
                    {"\"monte_carlo\": {\"trials\": 5000, \"failed\": 0",
                     "\"agrees\": false, \"verdict\": \"cannot judge\"}}\n"},
                    {},
                    {}},
        TSingleCase{"WarningOnStandardError",
                    {"--model", "reference", "--from", "rh-water", "--value", "95", "--u-value",
                     "1", "--t-in", "30", "--t-out", "20", "--to", "rh-water"},
                    0,
                    {"(k = 2)"},
                    {},
                    {"humix-convert: warning: supersaturated"}},
        TSingleCase{"NoResultIsAFailure",
                    {"--model", "reference", "--from", "rh-water", "--value", "-5", "--u-value",
                     "1", "--to", "dew-point"},
                    1,
                    {},
                    {"±"},
                    {"humix-convert: error: a negative humidity"}},
        TSingleCase{"ClassicModelHasNoBudget",
                    {"--from", "rh-water", "--value", "50", "--u-value", "1", "--to", "dew-point"},
                    2,
                    {},
                    {"±"},
                    {"an uncertainty needs --model reference"}},
        TSingleCase{"NegativeUncertainty",
                    Hygrometer({"--u-t-out", "-0.1"}),
                    2,
                    {},
                    {},
                    {"--u-t-out: '-0.1' is not a standard uncertainty"}},
        TSingleCase{"UncertaintyNotANumber",
                    Hygrometer({"--u-p-out", "abc"}),
                    2,
                    {},
                    {},
                    {"--u-p-out: 'abc' is not a standard uncertainty"}},
        TSingleCase{"UFormulaNeitherOnNorOff",
                    Hygrometer({"--u-formula", "yes"}),
                    2,
                    {},
                    {},
                    {"--u-formula: 'yes' is not on or off"}},
        TSingleCase{"CoverageFactorZero",
                    Hygrometer({"--coverage-factor", "0"}),
                    2,
                    {},
                    {},
                    {"--coverage-factor: the factor is not a number above 0"}},
        TSingleCase{"UnknownFormat",
                    Hygrometer({"--format", "xml"}),
                    2,
                    {},
                    {},
                    {"--format: 'xml' is not text or json"}},
        TSingleCase{"NegativeTrialCount",
                    Hygrometer({"--monte-carlo", "-5"}),
                    2,
                    {},
                    {},
                    {"--monte-carlo: -5 is not a number of trials from 1 to 10000000"}},
        TSingleCase{"TooManyTrials",
                    Hygrometer({"--monte-carlo", "10000001"}),
                    2,
                    {},
                    {},
                    {"--monte-carlo: 10000001 is not a number of trials"}},
        // A standard uncertainty whose square overflows still gives a finite U, in the exponent
        // form; one whose contribution overflows is an error, never an infinity or a NaN.
        TSingleCase{"HugeUncertaintyInTheExponentForm",
                    {"--model", "reference", "--from", "rh-water", "--value", "50", "--u-value",
                     "1e300", "--u-formula", "off", "--to", "dew-point"},
                    0,
                    {"± 5.9e+299 °C (k = 2)"},
                    {"nan", "inf"},
                    {}},
        // Number options read as number fields read, refused with their range.
        TSingleCase{"CoverageFactorWithADecimalComma",
                    Hygrometer({"--coverage-factor", "2,5"}),
                    0,
                    {"(k = 2.5)"},
                    {},
                    {}},
        TSingleCase{
            "CoverageFactorInHexadecimalRefused",
            Hygrometer({"--coverage-factor", "0x10"}),
            2,
            {},
            {},
            {"humix-convert: --coverage-factor: the factor is not a number above 0 ('0x10')"}},
        TSingleCase{"NegativeSeedRefused",
                    Hygrometer({"--seed", "-1", "--monte-carlo", "10"}),
                    2,
                    {},
                    {},
                    {"humix-convert: --seed: '-1' is not a seed from 0 to 18446744073709551615"}},
        TSingleCase{"SeedBeyondSixtyFourBitsRefused",
                    Hygrometer({"--seed", "18446744073709551616", "--monte-carlo", "10"}),
                    2,
                    {},
                    {},
                    {"is not a seed from 0 to 18446744073709551615"}},
        TSingleCase{"OverflowingContributionIsAnError",
                    {"--model", "reference", "--from", "rh-water", "--value", "50", "--u-value",
                     "1e308", "--to", "ppmv"},
                    1,
                    {},
                    {"nan", "inf"},
                    {"humix-convert: error: an uncertainty too large for a first-order budget"}},
        TSingleCase{"BudgetColumnsOutsideABatch",
                    Hygrometer({"--budget"}),
                    2,
                    {},
                    {},
                    {"--budget: the budget's columns of a batch"}}),
    [](const testing::TestParamInfo<TSingleCase>& info) { return std::string(info.param.Name); });

std::vector<std::string> ReferenceBatch(const std::vector<std::string>& more) {
  std::vector<std::string> args = {"--model", "reference", "--from", "rh-water", "--t-out", "23"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Uncertainty, BatchConversion,
    testing::Values(
        TBatchRow{"UAndExpandedUAfterTheResult",
                  ReferenceBatch({"--to", "dew-point", "--u-value", "0.5", "--u-t-in", "0.05"}),
                  "value,t-in\n50,23\n-3,23\n",
                  "value,t-in,result,u,U,status\n"
                  "50,23,12.0323,0.158463,0.316926,ok\n"
                  "-3,23,,,,error(a negative humidity)\n",
                  0,
                  {}},
        TBatchRow{
            "BudgetColumnsForEachOutput",
            ReferenceBatch({"--to", "dew-point,mass-ratio", "--u-value", "0.5", "--u-formula",
                            "off", "--budget", "--digits", "3"}),
            "value,t-in\n50,23\n",
            "value,t-in,dew-point,dew-point u,dew-point U,dew-point u(value),"
            "dew-point c(value),dew-point contribution(value),dew-point share(value),"
            "mass-ratio,mass-ratio u,mass-ratio U,mass-ratio u(value),mass-ratio c(value),"
            "mass-ratio contribution(value),mass-ratio share(value),status\n"
            "50,23,12,0.152,0.303,0.5,0.303,0.152,1,8.78,0.0891,0.178,0.5,0.178,0.0891,1,ok\n",
            0,
            {}},
        // A row of the classic model cannot give the uncertainty asked for: refused, as a single
        // conversion refuses it, not an empty u beside "ok".
        TBatchRow{
            "ClassicRowsAreBadRowsWithAnUncertainty",
            {"--from", "rh-water", "--to", "dew-point", "--u-value", "0.5"},
            "value,t-in,model\n50,23,classic\n50,23,reference\n",
            "value,t-in,model,result,u,U,status\n"
            "50,23,classic,,,,bad-row\n"
            "50,23,reference,12.0323,0.151665,0.303329,ok\n",
            1,
            {"humix-convert: line 2, column model: an uncertainty needs --model reference\n"}},
        TBatchRow{"ClassicBatchWithAnUncertaintyIsRefused",
                  {"--from", "rh-water", "--to", "dew-point", "--u-value", "0.5"},
                  "value,t-in\n50,23\n",
                  "",
                  2,
                  {"humix-convert: an uncertainty needs --model reference"}},
        // The budget fails where the result does not: the number stays, the status says why
        // its u and U are empty.
        TBatchRow{"BudgetThatFailsIsNamed",
                  ReferenceBatch({"--to", "ppmv", "--u-value", "1e308"}),
                  "value,t-in\n50,23\n",
                  "value,t-in,result,u,U,status\n"
                  "50,23,13927.7,,,error(uncertainty: an uncertainty too large for a first-order "
                  "budget)\n",
                  0,
                  {}},
        TBatchRow{"MonteCarloIsForASingleConversion",
                  ReferenceBatch({"--to", "dew-point", "--u-value", "0.5", "--monte-carlo", "10"}),
                  "value,t-in\n50,23\n",
                  "",
                  2,
                  {"--monte-carlo: a single conversion's check, not a batch's"}}));

}  // namespace
}  // namespace humix::cli
