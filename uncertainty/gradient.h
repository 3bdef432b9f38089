// Forward-mode automatic differentiation in vector form: a number carrying its value and its
// partial derivatives with respect to N inputs at once, so that one evaluation of a model gives
// every sensitivity coefficient of a budget.
//
// Boost.Math's autodiff (fvar) carries one derivative per pass (several variables nest, and then
// every mixed partial is carried too); a budget of N inputs would run the model, its inverse's
// root search included, N times. This type runs it once. The budget's tests hold its
// coefficients equal to Boost autodiff's, one input per pass.
//
// Every operation applies the chain rule to the partials: for y = g(u), ∂y/∂x_i = g'(u)·∂u/∂x_i.
// The operations are those the model's formulas use: + − × ÷, exp, log, sqrt, tanh.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace humix::uncertainty {

template <std::size_t N>
class TGradient {
 public:
  // A constant: every partial zero.
  TGradient(double value = 0) : value_(value), partials_{} {}  // NOLINT: numbers read as numbers

  // The input number `index` at `value`: its own partial 1, the others 0.
  static TGradient Variable(double value, std::size_t index) {
    TGradient g(value);
    g.partials_[index] = 1;
    return g;
  }

  explicit operator double() const { return value_; }
  double Value() const { return value_; }
  double Partial(std::size_t index) const { return partials_[index]; }

  TGradient operator-() const { return Scaled(-value_, -1.0); }
  TGradient operator+() const { return *this; }

  TGradient& operator+=(const TGradient& b) {
    value_ += b.value_;
    for (std::size_t i = 0; i < N; ++i) partials_[i] += b.partials_[i];
    return *this;
  }
  TGradient& operator-=(const TGradient& b) {
    value_ -= b.value_;
    for (std::size_t i = 0; i < N; ++i) partials_[i] -= b.partials_[i];
    return *this;
  }
  TGradient& operator*=(const TGradient& b) {
    for (std::size_t i = 0; i < N; ++i) {
      partials_[i] = partials_[i] * b.value_ + value_ * b.partials_[i];
    }
    value_ *= b.value_;
    return *this;
  }
  TGradient& operator/=(const TGradient& b) {
    const double inverse = 1 / b.value_;
    const double q = value_ * inverse;
    for (std::size_t i = 0; i < N; ++i) {
      partials_[i] = (partials_[i] - q * b.partials_[i]) * inverse;
    }
    value_ = value_ / b.value_;
    return *this;
  }

  friend TGradient operator+(TGradient a, const TGradient& b) { return a += b; }
  friend TGradient operator-(TGradient a, const TGradient& b) { return a -= b; }
  friend TGradient operator*(TGradient a, const TGradient& b) { return a *= b; }
  friend TGradient operator/(TGradient a, const TGradient& b) { return a /= b; }
  friend TGradient operator+(TGradient a, double b) {
    a.value_ += b;
    return a;
  }
  friend TGradient operator+(double a, TGradient b) { return b + a; }
  friend TGradient operator-(TGradient a, double b) {
    a.value_ -= b;
    return a;
  }
  friend TGradient operator-(double a, const TGradient& b) { return (-b) + a; }
  friend TGradient operator*(const TGradient& a, double b) { return a.Scaled(a.value_ * b, b); }
  friend TGradient operator*(double a, const TGradient& b) { return b * a; }
  friend TGradient operator/(const TGradient& a, double b) { return a.Scaled(a.value_ / b, 1 / b); }
  friend TGradient operator/(double a, const TGradient& b) {
    const double q = a / b.value_;
    return b.Scaled(q, -q / b.value_);
  }

  friend bool operator<(const TGradient& a, const TGradient& b) { return a.value_ < b.value_; }
  friend bool operator>(const TGradient& a, const TGradient& b) { return a.value_ > b.value_; }

  // g(u) from g's value and derivative at u: the chain rule in one step, by which the model
  // evaluates a formula of one variable once in a plain dual number (reference::OfOneVariable).
  friend TGradient Chained(const TGradient& u, double value, double slope) {
    return u.Scaled(value, slope);
  }

  friend TGradient exp(const TGradient& u) {
    const double e = std::exp(u.value_);
    return u.Scaled(e, e);
  }
  friend TGradient log(const TGradient& u) { return u.Scaled(std::log(u.value_), 1 / u.value_); }
  friend TGradient sqrt(const TGradient& u) {
    const double r = std::sqrt(u.value_);
    return u.Scaled(r, 0.5 / r);
  }
  friend TGradient tanh(const TGradient& u) {
    const double t = std::tanh(u.value_);
    return u.Scaled(t, 1 - t * t);
  }

 private:
  // g(u) with value `value` and derivative g'(u) = `slope`.
  TGradient Scaled(double value, double slope) const {
    TGradient g(value);
    for (std::size_t i = 0; i < N; ++i) g.partials_[i] = slope * partials_[i];
    return g;
  }

  double value_;
  std::array<double, N> partials_;
};

}  // namespace humix::uncertainty
