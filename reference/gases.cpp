#include "reference/gases.h"

#include <array>

#include "reference/text.h"

#include "reference/model.h"

namespace humix::reference {

namespace {

// Molar masses of the pure gases, g/mol: NIST Chemistry WebBook, NIST Standard Reference
// Database 69 (molecular weights from the IUPAC standard atomic weights). Dry air: CIPM-2007
// (Picard et al., Metrologia 45 (2008) 149), for 400 µmol/mol of carbon dioxide.
constexpr std::array kGases = {
    TGas{"air", "dry air", kDryAirMolarMass},
    TGas{"nitrogen", "N2", 28.0134},
    TGas{"oxygen", "O2", 31.9988},
    TGas{"argon", "Ar", 39.948},
    TGas{"carbon-dioxide", "CO2", 44.0095},
    TGas{"methane", "CH4", 16.0425},
    TGas{"hydrogen", "H2", 2.01588},
    TGas{"helium", "He", 4.002602},
    TGas{"sulfur-hexafluoride", "SF6", 146.0554},
};

}  // namespace

std::span<const TGas> Gases() {
  return kGases;
}

std::optional<TGas> GasByName(std::string_view name) {
  for (const TGas& gas : kGases) {
    if (SameTextIgnoringCase(gas.Name, name) || SameTextIgnoringCase(gas.Formula, name)) return gas;
  }
  return std::nullopt;
}

}  // namespace humix::reference
