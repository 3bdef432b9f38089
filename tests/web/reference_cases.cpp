// Runs the web page's reference calculation over a file of inputs and writes every measure of
// each, to the last bit (17 significant digits), so that the native and the WebAssembly builds
// of the same source can be compared.
//
// Usage: humix_reference_cases CASES OUT
// Each line of CASES holds eight tab-separated fields: the measure name, the value, the
// temperature in K, the pressure in Pa, the formulation, enhancement, gas and bulb names.
#include <cstdio>
#include <string>
#include <vector>

#include "conversion/state_overview.h"
#include "tests/web/case_file.h"

namespace {

std::string Exact(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  return humix::web::testing::RunCaseFile(
      argc, argv, "humix_reference_cases", 8,
      [](const std::vector<std::string>& f, std::ostream& out) {
        const humix::conversion::TReferenceInput input{
            f[0], std::stod(f[1]), std::stod(f[2]), std::stod(f[3]), f[4], f[5], f[6], f[7]};
        for (const humix::conversion::TMeasureValue& row : humix::conversion::EveryMeasure(input)) {
          out << (row.Ok ? Exact(row.Value) + " " + std::to_string(row.Warnings) : row.Error)
              << '\t';
        }
        // The expanded uncertainties at 1 % of the value, 0.1 K and 10 Pa, with the
        // formulation's own.
        const humix::conversion::TReferenceUncertainties u{0.01 * input.Value, 0.1, 10, true, 2};
        for (const double expanded : humix::conversion::EveryMeasureUncertainty(input, u)) {
          out << Exact(expanded) << '\t';
        }
        const humix::conversion::TPsychrometricChart chart =
            humix::conversion::PsychrometricChart(input, 5);
        out << (chart.Ok
                    ? Exact(chart.LowK) + " " + Exact(chart.HighK) + " " +
                          Exact(chart.MassRatioCurves.back()) + " " + Exact(chart.WetBulbMassRatio)
                    : chart.Error)
            << '\n';
      });
}
