// The units that people type, converted to and from the model's SI units (K, Pa). Conversion
// factors: NIST Special Publication 811 (2008 edition), Appendix B.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace humix::reference {

enum class TTemperatureUnit : std::uint8_t {
  tuCelsius,     // °C, 0 °C = 273.15 K
  tuKelvin,      // K
  tuFahrenheit,  // °F, 32 °F = 273.15 K, 1 °F = 5/9 K
};

std::optional<TTemperatureUnit> TemperatureUnitByName(std::string_view name);  // "c", "k", "f"
std::string_view TemperatureUnitName(TTemperatureUnit unit);
double ToKelvin(double value, TTemperatureUnit unit);
double FromKelvin(double kelvin, TTemperatureUnit unit);

struct TPressureUnit {
  std::string_view Name;  // "hPa", "kgf/cm2", ...
  double Pascals;         // Pa per unit
};

// Pa, hPa, kPa, MPa, mbar, bar, atm, mmHg, inHg, psi, kgf/cm2.
std::span<const TPressureUnit> PressureUnits();
// A pressure unit by name (case-insensitive; "kgf/cm^2" is also read), or nullopt.
std::optional<TPressureUnit> PressureUnitByName(std::string_view name);
inline double ToPascals(double value, const TPressureUnit& unit) {
  return value * unit.Pascals;
}
inline double FromPascals(double pascals, const TPressureUnit& unit) {
  return pascals / unit.Pascals;
}

}  // namespace humix::reference
