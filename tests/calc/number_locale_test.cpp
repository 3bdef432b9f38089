// The "C" locale in which numbers are read: when the system cannot create it, every program
// stops at start-up with a message, and reading a number reports that failure instead of
// converting with no locale at all. Its own program: the locale is made once per process.
#include <gtest/gtest.h>

#include <string>

#include "calc/parse_decimal.h"
#include "tests/support/failing_newlocale.h"

namespace humix::calc {
namespace {

// One test, in order: first the failing system, then the same process once the locale can be
// made.
TEST(NumberLocale, FailureIsReportedThenTheLocaleIsMadeWhenItCanBe) {
  support::FailNewLocale(true);
  try {
    PrepareNumberLocale();
    ADD_FAILURE() << "no error without the locale";
  } catch (const TNumberLocaleError& error) {
    EXPECT_NE(std::string(error.what()).find("\"C\" locale"), std::string::npos) << error.what();
  }
  // Not a text that does not read: a failure of the system.
  EXPECT_THROW(ParseDecimal("1.5", "."), TNumberLocaleError);
  EXPECT_THROW(TryParseDecimal("1.5", "."), TNumberLocaleError);

  support::FailNewLocale(false);
  EXPECT_NO_THROW(PrepareNumberLocale());
  EXPECT_EQ(ParseDecimal("1,5", "."), 1.5L);
  // Made once: a later failure of the system changes nothing.
  support::FailNewLocale(true);
  EXPECT_NO_THROW(PrepareNumberLocale());
  EXPECT_EQ(TryParseDecimal("2.25", "."), 2.25L);
  support::FailNewLocale(false);
}

}  // namespace
}  // namespace humix::calc
