// TExtended's e^x and 10^x: on Linux glibc's expl and exp10l; on Windows 10^x correctly rounded
// (not powl's tens of units off), which is glibc's result but where glibc's is the other
// neighbour of the exact value, and e^x below the normal range a subnormal number, not 0.
#include "calc/extended.h"

#include <gtest/gtest.h>

#include <string>

namespace humix::calc {
namespace {

struct TFunctionRow {
  const char* Name;
  TExtended (*Function)(TExtended);
  long double X;
  long double Expected;              // glibc's result on x86-64
  long double CorrectlyRounded = 0;  // where glibc's is not: the Windows build's result
};

class ExtendedFunction : public ::testing::TestWithParam<TFunctionRow> {};

TEST_P(ExtendedFunction, GivesGlibcsResult) {
  const TFunctionRow& row = GetParam();
#ifdef __MINGW32__
  const long double expected = row.CorrectlyRounded != 0 ? row.CorrectlyRounded : row.Expected;
#else
  const long double expected = row.Expected;
#endif
  EXPECT_EQ(row.Function(row.X).Value(), expected) << row.Name;
}

TExtended ExpOf(TExtended x) {
  return Exp(x);
}
TExtended Pow10Of(TExtended x) {
  return Pow10(x);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ExtendedFunction,
    ::testing::Values(
        // The Goff-Gratch formulas' exponents and the range around them.
        TFunctionRow{"Pow10OfGoffGratchIceTerm", Pow10Of, -3.49149L, 0xa.913408183c02d59p-15L},
        TFunctionRow{"Pow10OfAHalf", Pow10Of, 0.5L, 0xc.a62c1d6d2da949p-2L},
        TFunctionRow{"Pow10OfAnInteger", Pow10Of, 2.0L, 100.0L},
        TFunctionRow{"Pow10OfSevenAndAQuarter", Pow10Of, 7.25L, 0x8.7ac050cd98de197p+21L},
        TFunctionRow{"Pow10OfGoffGratchWaterTerm", Pow10Of, 11.344L, 0xc.da2ef63578f5866p+34L},
        // glibc 0.55 units in the last place off, the correctly rounded 0.45 the other way.
        TFunctionRow{"Pow10Large", Pow10Of, 14.9L, 0xb.49bfd1102ee6018p+46L,
                     0xb.49bfd1102ee6017p+46L},
        TFunctionRow{"Pow10Small", Pow10Of, -14.9L, 0xb.56e265692eaddeep-53L},
        TFunctionRow{"Pow10FarOut", Pow10Of, 300.7L, 0xe.f7b97b04e087a3ep+995L,
                     0xe.f7b97b04e087a3fp+995L},  // glibc 0.62 units off
        TFunctionRow{"Pow10FarIn", Pow10Of, -4000.3L, 0x9.c9c6c852217a06bp-13292L},
        // Below 2^-16382 (e^-11355.14) the result is subnormal; below 2^-16446 it is 0.
        TFunctionRow{"ExpJustBelowTheNormalRange", ExpOf, -11355.2L, 0x7.832be6ab1429p-16385L},
        TFunctionRow{"ExpSubnormal", ExpOf, -11370.0L, 0x0.00002f1757d658p-16385L},
        TFunctionRow{"ExpBelowTheSubnormals", ExpOf, -11400.5L, 0.0L}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::calc
