// Writes the window's list texts and definitions, from the desktop window's own sources, as the
// JSON object that the web page's texts take them from:
//   {"measures": [9 texts], "pressureUnits": [5 texts], "definitions": [9 texts]}
// Usage: humix_web_window_texts OUT
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "ui/list_texts.h"
#include "ui/measure_definition.h"

namespace {

// text as a JSON string (the texts hold no control characters).
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

template <class TTexts>
std::string Array(const TTexts& texts) {
  std::string out = "[";
  for (const std::string_view text : texts) out += (out.size() > 1 ? ", " : "") + Quoted(text);
  return out + "]";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: humix_web_window_texts OUT\n";
    return 2;
  }
  std::array<std::string_view, humix::calc::kMeasureCount> definitions;
  for (std::int32_t i = 0; i < humix::calc::kMeasureCount; ++i) {
    definitions[static_cast<std::size_t>(i)] = humix::ui::MeasureDefinition(i);
  }
  std::ofstream out(argv[1]);
  out << "{\"measures\": " << Array(humix::ui::kMeasureTexts)
      << ",\n \"pressureUnits\": " << Array(humix::ui::kPressureUnitTexts)
      << ",\n \"definitions\": " << Array(definitions) << "}\n";
  return out ? 0 : 1;
}
