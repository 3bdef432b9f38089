#include "settings/view_choices.h"

#include <array>
#include <optional>
#include <utility>

#include "settings/file_rewrite.h"

namespace humix::settings {

namespace {

// The names of the lines, each with its member.
using TMember = std::string TViewChoices::*;
constexpr std::array<std::pair<std::string_view, TMember>, 6> kLines = {{
    {"formulation", &TViewChoices::Formulation},
    {"enhancement", &TViewChoices::Enhancement},
    {"gas", &TViewChoices::Gas},
    {"bulb", &TViewChoices::Bulb},
    {"t-unit", &TViewChoices::TemperatureUnit},
    {"p-unit", &TViewChoices::PressureUnit},
}};

// A value holds printable ASCII only: no line end, no control byte.
bool IsPlainValue(std::string_view value) {
  if (value.empty() || value.size() > kChoiceValueMaxLength) return false;
  for (const char c : value) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

}  // namespace

TViewChoices ViewChoicesFromBytes(std::string_view bytes) {
  TViewChoices choices;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (!IsPlainValue(value)) continue;
    for (const auto& [lineName, member] : kLines) {
      if (lineName == name) choices.*member = std::string(value);
    }
  }
  return choices;
}

std::string ViewChoicesBytes(const TViewChoices& choices) {
  std::string bytes;
  for (const auto& [name, member] : kLines) {
    const std::string& value = choices.*member;
    if (!IsPlainValue(value)) continue;
    bytes.append(name).append("=").append(value).append("\n");
  }
  return bytes;
}

TViewChoices LoadViewChoices(const std::string& path) {
  const std::optional<std::string> bytes = ReadSmallFile(path.c_str(), kViewChoicesMaxBytes);
  return bytes ? ViewChoicesFromBytes(*bytes) : TViewChoices{};
}

void SaveViewChoices(const std::string& path, const TViewChoices& choices) {
  RewriteInPlace(path.c_str(), ViewChoicesBytes(choices));
}

}  // namespace humix::settings
