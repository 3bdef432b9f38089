// The fidelity runners' shared frame: reads a file of cases, one per line of tab-separated
// fields, and writes one line of results per case, so that the native and the WebAssembly
// builds of the same runner can be compared line by line.
#pragma once

#include <cstddef>
#include <fstream>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace humix::web::testing {

inline std::vector<std::string> SplitTabs(const std::string& line) {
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

// Usage: NAME CASES OUT. Runs runCase on the fields of every line of CASES, each writing its
// results to OUT. Returns the process's exit code: 2 for a wrong use, a file that does not open
// or a line with another number of fields than fieldCount.
inline int RunCaseFile(
    int argc, char** argv, const char* name, std::size_t fieldCount,
    const std::function<void(const std::vector<std::string>&, std::ostream&)>& runCase) {
  if (argc != 3) {
    std::cerr << "usage: " << name << " CASES OUT\n";
    return 2;
  }
  std::ifstream cases(argv[1]);
  std::ofstream out(argv[2]);
  if (!cases || !out) {
    std::cerr << name << ": cannot open the files\n";
    return 2;
  }
  std::string line;
  for (long number = 1; std::getline(cases, line); ++number) {
    const std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() != fieldCount) {
      std::cerr << name << ": line " << number << " has " << fields.size() << " fields\n";
      return 2;
    }
    runCase(fields, out);
  }
  return 0;
}

}  // namespace humix::web::testing
