// The general number format with 15 significant digits.
#pragma once

#include <string>
#include <string_view>

namespace humix::calc {

// value in the general format: 15 significant digits (taken to 18, the fifteenth raised when
// the sixteenth is 5 or more), trailing zeros dropped, plain notation when the decimal point lies
// from 3 places before the first digit to 15 after it, otherwise "E" notation ("1.5E-5", "1E15").
// decimalSeparator is written as given (UTF-8). value must be finite.
std::string FormatGeneral15(long double value, std::string_view decimalSeparator);

}  // namespace humix::calc
