// The reference view's choices that survive a restart: the formulation, the enhancement factor,
// the carrier gas, the psychrometer bulb and the units, one "name=value" line each in a file of
// the user's configuration folder. The classic window's Humix.ini is another file and is never
// touched here.
//
// The file is written as the formula choice is (settings/file_rewrite.h): in place, never
// replaced and never left empty; every failure is ignored. As read, a line that does not read, a
// name not known and a value longer than kChoiceValueMaxLength are skipped, so that a damaged
// file gives the defaults for what it lost and keeps the rest.
#pragma once

#include <string>
#include <string_view>

namespace humix::settings {

// Longest value kept, bytes: longer than any name the view offers.
inline constexpr std::size_t kChoiceValueMaxLength = 40;
// Bytes read of the file at most: far more than six lines of names.
inline constexpr std::size_t kViewChoicesMaxBytes = 4096;

// The choices as the model names them ("hardy", "air", "c", "hPa", ...); empty: not stored.
struct TViewChoices {
  std::string Formulation{};
  std::string Enhancement{};
  std::string Gas{};
  std::string Bulb{};
  std::string TemperatureUnit{};
  std::string PressureUnit{};

  bool operator==(const TViewChoices&) const = default;
};

// The choices that the bytes give; a line is "name=value" ending in LF or CR LF.
TViewChoices ViewChoicesFromBytes(std::string_view bytes);
// The bytes written for choices: the non-empty ones, one line each, in the order of the struct.
std::string ViewChoicesBytes(const TViewChoices& choices);

// The choices in the named file; all empty when there is no regular file of that name.
TViewChoices LoadViewChoices(const std::string& path);
// Writes the choices into the named file (its folder must exist).
void SaveViewChoices(const std::string& path, const TViewChoices& choices);

}  // namespace humix::settings
