// The carrier gases of the mass-based measures and their molar masses.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace humix::reference {

struct TGas {
  std::string_view Name;     // "air", "n2", ...
  std::string_view Formula;  // "N2" or "dry air"
  double MolarMass;          // g/mol
};

// Dry air first; the others as named below with their molar masses cited.
std::span<const TGas> Gases();

// A gas by its name or chemical formula (case-insensitive), or nullopt.
std::optional<TGas> GasByName(std::string_view name);

}  // namespace humix::reference
