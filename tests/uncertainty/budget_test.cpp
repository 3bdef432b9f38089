// The first-order budget: exact sensitivity coefficients, the combination of the contributions
// and the shares, on models whose derivatives are known in closed form.
#include "uncertainty/budget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace humix::uncertainty {
namespace {

using std::exp;
using std::log;
using std::sqrt;

// Models written once as templates, so that the budget differentiates the same code it evaluates.
struct TAdditive {  // JCGM 101:2008, 9.2: Y = X1 + X2 + X3 + X4
  template <class T>
  T operator()(std::span<const T> x) const {
    return x[0] + x[1] + x[2] + x[3];
  }
};
struct TProduct {  // Y = X1·X2 / X3
  template <class T>
  T operator()(std::span<const T> x) const {
    return x[0] * x[1] / x[2];
  }
};
struct TExponential {  // Y = exp(X1)·ln(X2)
  template <class T>
  T operator()(std::span<const T> x) const {
    return exp(x[0]) * log(x[1]);
  }
};

TEST(PropagateUncertainty, AdditiveModelOfTheSupplement) {
  // JCGM 101:2008, 9.2.2: four inputs of standard uncertainty 1 give u(y) = 2.
  const std::vector<TUncertainInput> inputs = {
      {"x1", 0, 1}, {"x2", 0, 1}, {"x3", 0, 1}, {"x4", 0, 1}};
  const TBudget budget = PropagateUncertainty(TAdditive{}, inputs, 2.0);
  EXPECT_DOUBLE_EQ(budget.Value, 0);
  EXPECT_DOUBLE_EQ(budget.U, 2);
  EXPECT_DOUBLE_EQ(budget.Expanded, 4);
  ASSERT_EQ(budget.Lines.size(), 4u);
  for (const TBudgetLine& line : budget.Lines) {
    EXPECT_DOUBLE_EQ(line.C, 1);
    EXPECT_DOUBLE_EQ(line.Share, 0.25);
  }
}

TEST(PropagateUncertainty, ProductCoefficientsAreTheClosedFormDerivatives) {
  const std::vector<TUncertainInput> inputs = {{"a", 3, 0.1}, {"b", 5, 0.2}, {"c", 2, 0.05}};
  const TBudget budget = PropagateUncertainty(TProduct{}, inputs, 2.0);
  EXPECT_DOUBLE_EQ(budget.Value, 7.5);
  ASSERT_EQ(budget.Lines.size(), 3u);
  EXPECT_DOUBLE_EQ(budget.Lines[0].C, 5.0 / 2.0);
  EXPECT_DOUBLE_EQ(budget.Lines[1].C, 3.0 / 2.0);
  EXPECT_DOUBLE_EQ(budget.Lines[2].C, -15.0 / 4.0);
  const double u = sqrt(0.25 * 0.25 + 0.3 * 0.3 + 0.1875 * 0.1875);
  EXPECT_DOUBLE_EQ(budget.U, u);
  EXPECT_DOUBLE_EQ(budget.Lines[2].Contribution, -0.1875);
  double shares = 0;
  for (const TBudgetLine& line : budget.Lines) shares += line.Share;
  EXPECT_NEAR(shares, 1.0, 1e-15);
}

TEST(PropagateUncertainty, TranscendentalCoefficientsAreExact) {
  const std::vector<TUncertainInput> inputs = {{"x", 0.7, 0.01}, {"z", 4.0, 0.1}};
  const TBudget budget = PropagateUncertainty(TExponential{}, inputs, 1.0);
  EXPECT_DOUBLE_EQ(budget.Lines[0].C, exp(0.7) * log(4.0));
  EXPECT_DOUBLE_EQ(budget.Lines[1].C, exp(0.7) / 4.0);
  EXPECT_DOUBLE_EQ(budget.Expanded, budget.U);
}

TEST(PropagateUncertainty, InputsWithoutUncertaintyAreLeftOut) {
  const std::vector<TUncertainInput> inputs = {{"a", 3, 0}, {"b", 5, 0.2}, {"c", 2, 0}};
  const TBudget budget = PropagateUncertainty(TProduct{}, inputs, 2.0);
  ASSERT_EQ(budget.Lines.size(), 1u);
  EXPECT_EQ(budget.Lines[0].Name, "b");
  EXPECT_DOUBLE_EQ(budget.Lines[0].Share, 1.0);
}

TEST(PropagateUncertainty, NoUncertaintyGivesZeroSharesNotNaN) {
  const std::vector<TUncertainInput> inputs = {{"x", 0, 1}};
  const auto square = [](auto x) { return x[0] * x[0]; };
  const TBudget budget = PropagateUncertainty(square, inputs, 2.0);
  EXPECT_EQ(budget.U, 0);
  ASSERT_EQ(budget.Lines.size(), 1u);
  EXPECT_EQ(budget.Lines[0].Share, 0);
}

// Contributions whose squares overflow a double still combine: u_c = √2·10^200.
TEST(PropagateUncertainty, HugeContributionsCombineWithoutOverflow) {
  const std::vector<TUncertainInput> inputs = {{"a", 0, 1e200}, {"b", 0, 1e200}};
  const auto sum = [](auto x) { return x[0] + x[1]; };
  const TBudget budget = PropagateUncertainty(sum, inputs, 2.0);
  EXPECT_DOUBLE_EQ(budget.U, std::sqrt(2.0) * 1e200);
  EXPECT_DOUBLE_EQ(budget.Lines[0].Share, 0.5);
}

TEST(PropagateUncertainty, ModelFailurePropagates) {
  const std::vector<TUncertainInput> inputs = {{"x", -1, 1}};
  const auto failing = [](auto x) {
    if (x[0] < 0) throw std::domain_error("negative");
    return x[0];
  };
  EXPECT_THROW(PropagateUncertainty(failing, inputs, 2.0), std::domain_error);
}

// One pass with a lane per uncertain input: the product's coefficients with two lanes for the
// two uncertain inputs of three, the same as with three lanes and as Boost's one pass per input.
TEST(PropagateUncertaintyInOnePass, OneLanePerUncertainInput) {
  const std::vector<TUncertainInput> inputs = {{"a", 3, 0.1}, {"b", 5, 0}, {"c", 2, 0.05}};
  const auto model = [](auto x) { return TProduct{}(x); };
  const TBudget two = PropagateUncertaintyInOnePass<2>(model, inputs, 2.0);
  const TBudget three = PropagateUncertaintyInOnePass<3>(model, inputs, 2.0);
  const TBudget boost = PropagateUncertainty(TProduct{}, inputs, 2.0);
  ASSERT_EQ(two.Lines.size(), 2u);
  EXPECT_EQ(two.Lines[1].Name, "c");
  EXPECT_DOUBLE_EQ(two.Lines[0].C, 5.0 / 2.0);
  EXPECT_DOUBLE_EQ(two.Lines[1].C, -15.0 / 4.0);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(two.Lines[i].C, three.Lines[i].C);
    EXPECT_DOUBLE_EQ(two.Lines[i].C, boost.Lines[i].C);
  }
  EXPECT_THROW(PropagateUncertaintyInOnePass<1>(model, inputs, 2.0), std::invalid_argument);
}

}  // namespace
}  // namespace humix::uncertainty
