// Runs the classic engine over a file of cases and writes one result text per case, so that the
// same source, built natively and for WebAssembly, shows whether the two builds agree.
//
// Usage: humix_classic_cases CASES OUT
// Each line of CASES holds ten tab-separated fields: formula, input measure, output measure, the
// value text, the input temperature text, the input pressure unit and text, the output
// temperature text, the output pressure unit and text. Every case starts from a fresh state and
// runs the field handlers in the window's start-up order before the recalculation.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "web/src/classic_calculator.h"

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: humix_classic_cases CASES OUT\n";
    return 2;
  }
  std::ifstream cases(argv[1]);
  std::ofstream out(argv[2]);
  if (!cases || !out) {
    std::cerr << "humix_classic_cases: cannot open the files\n";
    return 2;
  }
  std::string line;
  long count = 0;
  while (std::getline(cases, line)) {
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() != 10) {
      std::cerr << "humix_classic_cases: line " << count + 1 << " has " << f.size() << " fields\n";
      return 2;
    }
    humix::web::TClassicCalculator calculator(".");
    calculator.SetFormula(std::stoi(f[0]));
    calculator.InputValueChange(f[3]);
    calculator.InputTempChange(f[4]);
    calculator.OutputTempChange(f[7]);
    calculator.InputPressureChange(std::stoi(f[5]), f[6]);
    calculator.OutputPressureChange(std::stoi(f[8]), f[9]);
    out << calculator.Recalculate(std::stoi(f[1]), std::stoi(f[2])) << '\n';
    ++count;
  }
  return 0;
}
