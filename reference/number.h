// Helpers that let the model's formulas run on double and on Boost autodiff's fvar alike.
#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

#include "reference/dual.h"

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

// A number type that carries many partial derivatives at once (the uncertainty budget's
// gradient) says so by a function Chained(u, value, slope), found by argument lookup, that gives
// g(u) from g's value and derivative at u.
template <class T>
concept ChainedNumber = requires(const T& u) {
  { Chained(u, 0.0, 0.0) } -> std::same_as<T>;
};

// g(t) for a function g of t alone, written over any number type. For a ChainedNumber by one
// evaluation of g in TDual at t's value and the chain rule, so that a long formula costs one
// derivative rather than one per partial; the value is the same double arithmetic either way.
// Otherwise g(t) itself.
template <class T, class G>
T OfOneVariable(const T& t, const G& g) {
  if constexpr (ChainedNumber<T>) {
    const TDual d = g(TDual(Value(t), 1.0));
    return Chained(t, d.V, d.D);
  } else {
    return g(t);
  }
}

}  // namespace humix::reference
