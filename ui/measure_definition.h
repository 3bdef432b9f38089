// The definitions of the nine humidity measures shown below the two lines.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace humix::ui {

// The definition of the measure with the given list index (UTF-8). Only the index's low 8 bits
// count: 0 to 8 give a definition, every other value (9 to 255; -1, which becomes 255) the
// empty text.
std::string_view MeasureDefinition(std::int32_t index);

// MeasureDefinition(index) in the interface language, as DefinitionMemo shows it.
QString MeasureDefinitionText(std::int32_t index);

}  // namespace humix::ui
