// Runs the classic engine over a file of cases and writes one result text per case, so that the
// same source, built natively and for WebAssembly, shows whether the two builds agree.
//
// Usage: humix_classic_cases CASES OUT
// Each line of CASES holds ten tab-separated fields: formula, input measure, output measure, the
// value text, the input temperature text, the input pressure unit and text, the output
// temperature text, the output pressure unit and text. Every case starts from a fresh state and
// runs the field handlers in the window's start-up order before the recalculation.
#include <string>
#include <vector>

#include "tests/web/case_file.h"
#include "web/src/classic_calculator.h"

int main(int argc, char** argv) {
  return humix::web::testing::RunCaseFile(
      argc, argv, "humix_classic_cases", 10,
      [](const std::vector<std::string>& f, std::ostream& out) {
        humix::web::TClassicCalculator calculator(".");
        calculator.SetFormula(std::stoi(f[0]));
        calculator.InputValueChange(f[3]);
        calculator.InputTempChange(f[4]);
        calculator.OutputTempChange(f[7]);
        calculator.InputPressureChange(std::stoi(f[5]), f[6]);
        calculator.OutputPressureChange(std::stoi(f[8]), f[9]);
        out << calculator.Recalculate(std::stoi(f[1]), std::stoi(f[2])) << '\n';
      });
}
