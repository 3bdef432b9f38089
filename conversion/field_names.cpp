#include "conversion/field_names.h"

#include <charconv>

#include "conversion/vocabulary.h"

namespace humix::conversion {
std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

namespace {

// A whole text of decimal digits with an optional "-", within [low, high].
std::optional<std::int32_t> ParseIndex(std::string_view text, std::int32_t low, std::int32_t high) {
  std::int32_t index = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, index);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  if (index < low || index > high) return std::nullopt;
  return index;
}

// A name of names as users type it (NormalizedName; nameOf gives the table's name for an alias),
// or an index.
template <std::size_t N>
std::optional<std::int32_t> ParseNameOrIndex(std::string_view text,
                                             const std::array<std::string_view, N>& names,
                                             std::int32_t low, std::int32_t high,
                                             std::string_view (*nameOf)(std::string_view)) {
  text = TrimSpaces(text);
  const std::string normalized = NormalizedName(text);
  const std::string_view name = nameOf(normalized);
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<std::int32_t>(i);
  }
  return ParseIndex(text, low, high);
}

std::string_view SameName(std::string_view name) {
  return name;
}

std::string_view ClassicPressureUnitNameOf(std::string_view name) {
  for (const TNameAlias& alias : kClassicPressureUnitAliases) {
    if (alias.Alias == name) return alias.Name;
  }
  return name;
}

template <std::size_t N>
std::string Choices(const std::array<std::string_view, N>& names) {
  std::string line;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) line += ", ";
    line += names[i];
    line += " (";
    line += std::to_string(i);
    line += ')';
  }
  return line;
}

}  // namespace

std::optional<TField> FieldByName(std::string_view name) {
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (kFieldNames[i] == name) return static_cast<TField>(i);
  }
  return std::nullopt;
}

std::optional<std::int32_t> ParseMeasure(std::string_view text) {
  return ParseNameOrIndex(text, kMeasureNames, -1, calc::kMeasureCount - 1, MeasureNameOf);
}

std::optional<std::int32_t> ParsePressureUnit(std::string_view text) {
  return ParseNameOrIndex(text, kPressureUnitNames, 0, calc::kPressureUnitCount - 1,
                          ClassicPressureUnitNameOf);
}

std::optional<calc::TFormulaChoice> ParseFormula(std::string_view text) {
  auto formula = ParseNameOrIndex(text, kFormulaNames, 0, 255, SameName);
  if (!formula) return std::nullopt;
  return static_cast<calc::TFormulaChoice>(*formula);
}

std::string_view MeasureName(std::int32_t measure) {
  if (measure < 0 || measure >= calc::kMeasureCount) return "none";
  return kMeasureNames[static_cast<std::size_t>(measure)];
}

std::vector<std::string_view> SplitMeasureList(std::string_view list) {
  std::vector<std::string_view> items;
  for (;;) {
    std::size_t comma = list.find(',');
    items.push_back(list.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    list.remove_prefix(comma + 1);
  }
}

std::string FieldChoices() {
  std::string line;
  for (std::string_view name : kFieldNames) {
    if (!line.empty()) line += ", ";
    line += name;
  }
  return line;
}

std::string MeasureChoices() {
  return Choices(kMeasureNames) + ", or -1 for none";
}

std::string PressureUnitChoices() {
  return Choices(kPressureUnitNames);
}

std::string FormulaChoices() {
  return Choices(kFormulaNames) + ", or another byte 2 to 255 for none";
}

}  // namespace humix::conversion
