// The formula choice as the web page keeps it: the settings file's bytes in the browser's storage,
// read back by the file's rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "settings/formula_settings.h"

namespace {

using humix::settings::FormulaChoiceFromBytes;
using humix::settings::SettingsBytes;

struct TStoredRow {
  const char* Name;
  std::string Bytes;
  int Choice;
};

void PrintTo(const TStoredRow& row, std::ostream* os) {
  *os << row.Name;
}

class StoredChoice : public ::testing::TestWithParam<TStoredRow> {};

TEST_P(StoredChoice, ReadsAsTheSettingsFile) {
  EXPECT_EQ(FormulaChoiceFromBytes(GetParam().Bytes), GetParam().Choice);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, StoredChoice,
    ::testing::Values(TStoredRow{"Wmo", "0\r\n", 0}, TStoredRow{"GoffGratch", "1\r\n", 1},
                      TStoredRow{"Empty", "", 0}, TStoredRow{"BlanksBeforeWord", "\r\n\r\n  1", 1},
                      TStoredRow{"FirstWordOnly", "0 1", 0}, TStoredRow{"LowByteOf256", "256", 0},
                      TStoredRow{"LowByteOf257", "257", 1}, TStoredRow{"Hexadecimal", "$1", 1},
                      TStoredRow{"NegativeZero", "-0", 0},
                      TStoredRow{"WordCutAt32Bytes", std::string(39, '0') + "1", 0},
                      TStoredRow{"EndOfFileByteFirst",
                                 "\x1A"
                                 "1",
                                 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// What is stored reads back as the choice stored, in the file's exact bytes.
TEST(StoredChoiceBytes, AreTheFileBytesAndReadBack) {
  EXPECT_EQ(SettingsBytes(0), "0\r\n");
  EXPECT_EQ(SettingsBytes(1), "1\r\n");
  for (const int choice : {0, 1}) {
    EXPECT_EQ(FormulaChoiceFromBytes(SettingsBytes(static_cast<std::uint8_t>(choice))), choice);
  }
}

}  // namespace
