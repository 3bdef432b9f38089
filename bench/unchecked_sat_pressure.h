// The floor of the saturation pressure figures: the same four formulas and the same dispatch as
// calc/sat_pressure.cpp, operation for operation in the same order, on plain long double without
// any check. What SatPressure costs beyond this is the cost of its finiteness guarantee.
#pragma once

#include <cstdint>

namespace humix::bench {

// Saturation vapour pressure in mbar at tempK, as SatPressure computes it, unchecked: an infinity
// or a NaN is returned as it comes. formula 0: WMO, 1: Goff-Gratch, other: 0.
long double UncheckedSatPressure(std::uint8_t formula, std::uint8_t waterOnly, long double tempK);

}  // namespace humix::bench
