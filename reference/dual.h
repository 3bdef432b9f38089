// A forward-mode dual number: a value with its first derivative along one direction, for the
// Newton iterations of the inverses in double. It gives the derivative that Boost autodiff's
// fvar<double, 1> gives (the same chain rule, to rounding) at a fraction of its cost, since it
// carries no Taylor coefficients beyond the first.
#pragma once

#include <cmath>

namespace humix::reference {

struct TDual {
  double V = 0;  // the value
  double D = 0;  // its derivative

  TDual() = default;
  TDual(double value) : V(value) {}  // a constant: derivative zero (implicit, as for fvar)
  TDual(double value, double derivative) : V(value), D(derivative) {}
  explicit operator double() const { return V; }
};

inline TDual operator-(const TDual& a) {
  return {-a.V, -a.D};
}
inline TDual operator+(const TDual& a, const TDual& b) {
  return {a.V + b.V, a.D + b.D};
}
inline TDual operator+(const TDual& a, double b) {
  return {a.V + b, a.D};
}
inline TDual operator+(double a, const TDual& b) {
  return {a + b.V, b.D};
}
inline TDual operator-(const TDual& a, const TDual& b) {
  return {a.V - b.V, a.D - b.D};
}
inline TDual operator-(const TDual& a, double b) {
  return {a.V - b, a.D};
}
inline TDual operator-(double a, const TDual& b) {
  return {a - b.V, -b.D};
}
inline TDual operator*(const TDual& a, const TDual& b) {
  return {a.V * b.V, a.D * b.V + a.V * b.D};
}
inline TDual operator*(const TDual& a, double b) {
  return {a.V * b, a.D * b};
}
inline TDual operator*(double a, const TDual& b) {
  return {a * b.V, a * b.D};
}
inline TDual operator/(const TDual& a, const TDual& b) {
  const double q = a.V / b.V;
  return {q, (a.D - q * b.D) / b.V};
}
inline TDual operator/(const TDual& a, double b) {
  return {a.V / b, a.D / b};
}
inline TDual operator/(double a, const TDual& b) {
  const double q = a / b.V;
  return {q, -q * b.D / b.V};
}

// The functions that the formulas call, found by argument-dependent lookup beside std's.
inline TDual exp(const TDual& a) {
  const double e = std::exp(a.V);
  return {e, e * a.D};
}
inline TDual log(const TDual& a) {
  return {std::log(a.V), a.D / a.V};
}
inline TDual sqrt(const TDual& a) {
  const double r = std::sqrt(a.V);
  return {r, a.D / (2.0 * r)};
}
inline TDual tanh(const TDual& a) {
  const double t = std::tanh(a.V);
  return {t, (1.0 - t * t) * a.D};
}

}  // namespace humix::reference
