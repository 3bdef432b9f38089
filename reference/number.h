// Helpers that let the model's formulas run on double and on Boost autodiff's fvar alike.
#pragma once

#include <cmath>
#include <type_traits>

namespace humix::reference {

// The plain value of a number: the number itself for double, the value part of an fvar (its
// explicit conversion to the root type).
template <class T>
double Value(const T& number) {
  if constexpr (std::is_arithmetic_v<T>) {
    return static_cast<double>(number);
  } else {
    return static_cast<double>(number);
  }
}

// A number of type T holding a plain constant (derivatives zero).
template <class T>
T Constant(double number) {
  return T(number);
}

// 10 to the power x, as exp(x ln 10) so that autodiff carries it.
template <class T>
T Pow10(const T& x) {
  using std::exp;
  return exp(x * 2.302585092994045684);
}

// Decimal logarithm, as ln x / ln 10.
template <class T>
T Log10(const T& x) {
  using std::log;
  return log(x) * 0.434294481903251827651;
}

}  // namespace humix::reference
