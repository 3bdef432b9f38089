// The lists of names that every front end offers (the converter's help and messages, the Python
// package's constants, the page's choices), built from the tables of the two models, and the
// fields' defaults as the front ends describe them.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace humix::conversion {

struct TNameLists {
  std::vector<std::string_view> Fields;  // the fields' names, in TField order
  std::vector<std::string_view> ClassicMeasures, ClassicPressureUnits, ClassicFormulas;
  std::vector<std::string_view> ReferenceMeasures, ReferencePressureUnits, Formulations,
      Enhancements, Gases, TemperatureUnits, Bulbs;
  // Another name users type for a measure, and the measure's own name.
  std::vector<std::pair<std::string_view, std::string_view>> MeasureAliases;
  // Each field with a default and that default's text; the output state's fields name the
  // input field whose value they take ("t-out": "t-in").
  std::vector<std::pair<std::string_view, std::string_view>> Defaults;
};

// The lists, in the order of the tables.
TNameLists NameLists();

}  // namespace humix::conversion
