// The units that people type, converted to and from the model's SI units (K, Pa). Conversion
// factors: NIST Special Publication 811 (2008 edition), Appendix B.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace humix::reference {

enum class TTemperatureUnit : std::uint8_t {
  tuCelsius,     // °C, 0 °C = 273.15 K
  tuKelvin,      // K
  tuFahrenheit,  // °F, 32 °F = 273.15 K, 1 °F = 5/9 K
};

std::optional<TTemperatureUnit> TemperatureUnitByName(std::string_view name);  // "c", "k", "f"
std::string_view TemperatureUnitName(TTemperatureUnit unit);

// 0 °C in K (ITS-90); the degree Fahrenheit is 5/9 K: NIST SP 811 (2008), B.8.
inline constexpr double kCelsiusZeroK = 273.15;

// A temperature in `unit` to K and back, on any floating-point or autodiff number type (an
// integer would lose the fraction, and does not compile).
template <class T>
requires(!std::is_integral_v<T>) T ToKelvin(const T& value, TTemperatureUnit unit) {
  switch (unit) {
    case TTemperatureUnit::tuCelsius:
      return value + kCelsiusZeroK;
    case TTemperatureUnit::tuKelvin:
      return value;
    case TTemperatureUnit::tuFahrenheit:
      return (value - 32.0) * (5.0 / 9.0) + kCelsiusZeroK;
  }
  return value;
}

template <class T>
requires(!std::is_integral_v<T>) T FromKelvin(const T& kelvin, TTemperatureUnit unit) {
  switch (unit) {
    case TTemperatureUnit::tuCelsius:
      return kelvin - kCelsiusZeroK;
    case TTemperatureUnit::tuKelvin:
      return kelvin;
    case TTemperatureUnit::tuFahrenheit:
      return (kelvin - kCelsiusZeroK) * (9.0 / 5.0) + 32.0;
  }
  return kelvin;
}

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
