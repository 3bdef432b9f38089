// The integer read of the settings file: blanks, the end mark, the 32-byte word, decimal and
// hexadecimal forms, signs, limits, and the same result whichever way the bytes are split.
#include "settings/settings_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace humix::settings {
namespace {

using namespace std::string_literals;

// The byte that ends a text file wherever it stands.
const std::string kEndMark = "\x1A";

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct TIntegerRow {
  const char* Name;
  std::string Bytes;
  bool HasWord;
  std::optional<std::int32_t> Value;  // no value: the word does not convert
};

void PrintTo(const TIntegerRow& row, std::ostream* out) {
  *out << row.Name;
}

TIntegerRow Word(const char* name, std::string bytes, std::optional<std::int32_t> value) {
  return TIntegerRow{name, std::move(bytes), true, value};
}
TIntegerRow NoWord(const char* name, std::string bytes) {
  return TIntegerRow{name, std::move(bytes), false, 0};
}

std::string Describe(const TSettingsInteger& read) {
  if (!read.HasWord) return "no word, value " + std::to_string(read.Value.value_or(-999));
  return read.Value ? "value " + std::to_string(*read.Value) : "no conversion";
}
std::string Describe(const TIntegerRow& row) {
  return Describe(TSettingsInteger{row.HasWord, row.Value});
}

class SettingsInteger : public ::testing::TestWithParam<TIntegerRow> {};

TEST_P(SettingsInteger, FromTheWholeBytes) {
  const TIntegerRow& row = GetParam();
  EXPECT_EQ(Describe(ReadSettingsInteger(row.Bytes)), Describe(row));
}

// A file is read in pieces: a word cut by a piece boundary, blanks or an end mark at a boundary
// must read the same as in one piece.
TEST_P(SettingsInteger, FromTheBytesSplitAnywhere) {
  const TIntegerRow& row = GetParam();
  for (std::size_t cut = 0; cut <= row.Bytes.size(); ++cut) {
    TSettingsWordScanner scanner;
    const std::string_view bytes = row.Bytes;
    if (!scanner.Feed(bytes.substr(0, cut))) scanner.Feed(bytes.substr(cut));
    EXPECT_EQ(Describe(scanner.Result()), Describe(row)) << "split after byte " << cut;
  }
  TSettingsWordScanner byteByByte;
  for (const char c : row.Bytes) byteByByte.Feed(std::string_view(&c, 1));
  EXPECT_EQ(Describe(byteByByte.Result()), Describe(row)) << "one byte at a time";
}

const std::string k39ZerosAnd1 = std::string(39, '0') + "1";
const std::string k31ZerosAnd1 = std::string(31, '0') + "1";

INSTANTIATE_TEST_SUITE_P(
    Bytes, SettingsInteger,
    ::testing::Values(
        // Where the word starts and ends.
        Word("BlankLinesBeforeTheNumber", "  \r\n\r\n  1", 1),
        Word("OnlyTheFirstWordCountsOne", "1 0", 1), Word("OnlyTheFirstWordCountsZero", "0 1", 0),
        Word("AsWritten", "1\r\n", 1), NoWord("Empty", ""), NoWord("BlanksOnly", " \t\r\n \r\n"),
        Word("NulBytesAreBlanks", std::string(3, '\0') + "5", 5),
        Word("EveryControlByteIsABlank", "\x01\x08\x0B\x0C\x1B\x1F\x20" + "7\x1F"s + "8", 7),
        Word("NulEndsTheWord", "5" + std::string(1, '\0') + "6", 5),
        Word("DeleteIsNoBlank", "7\x7F", std::nullopt),
        Word("ExclamationIsNoBlank", "5!6", std::nullopt),
        Word("HighByteIsNoBlank", "1\xC0", std::nullopt),
        // The end mark 0x1A.
        NoWord("EndMarkFirst", kEndMark + "1"),
        NoWord("EndMarkAfterBlanks", " \r\n" + kEndMark + "1"),
        Word("EndMarkEndsTheWord", "12" + kEndMark + "3", 12),
        Word("EndMarkAfterTheWord", "1\r\n" + kEndMark, 1),
        // The 32-byte limit.
        Word("FortyBytesCutToThirtyTwoZeros", k39ZerosAnd1, 0),
        Word("ThirtyTwoBytesWhole", k31ZerosAnd1, 1),
        Word("ThirtyThirdByteIgnored", k31ZerosAnd1 + "x", 1),
        Word("LongLetterWordCut", "1" + std::string(40, 'a'), std::nullopt),
        // Decimal.
        Word("Zero", "0", 0), Word("LowByteNotTakenHere", "256", 256),
        Word("TwoFiftySeven", "257", 257), Word("Plus", "+1", 1), Word("LeadingZeros", "001", 1),
        Word("MinusZero", "-0", 0), Word("Negative", "-1", -1), Word("Largest", "2147483647", kMax),
        Word("JustTooLarge", "2147483648", std::nullopt), Word("Smallest", "-2147483648", kMin),
        Word("JustTooSmall", "-2147483649", std::nullopt),
        Word("PlusAtTheNegativeLimit", "+2147483648", std::nullopt),
        Word("FarBeyondSixtyFourBits", "99999999999999999999999", std::nullopt),
        Word("DecimalPoint", "1.5", std::nullopt), Word("DecimalComma", "1,5", std::nullopt),
        Word("LetterAmongDigits", "1a", std::nullopt), Word("LetterFirst", "a1", std::nullopt),
        Word("HexDigitsWithoutPrefix", "FF", std::nullopt),
        Word("SignAfterDigits", "1+", std::nullopt),
        // Hexadecimal.
        Word("Dollar", "$1", 1), Word("LowerX", "x1", 1), Word("UpperX", "X1", 1),
        Word("ZeroLowerX", "0x1", 1), Word("ZeroUpperX", "0X1", 1),
        Word("MixedCaseDigits", "$aBcDeF", 0xABCDEF), Word("LargestPositive", "0x7fffffff", kMax),
        Word("TopBitSetIsNegative", "$FFFFFFFF", -1), Word("TopBitAlone", "$80000000", kMin),
        Word("MinusDollar", "-$1", -1), Word("MinusZeroX", "-0x10", -16),
        Word("PlusDollar", "+$10", 16), Word("MinusTopBitWraps", "-$80000000", kMin),
        Word("MinusNegativeHex", "-$FFFFFFFF", 1), Word("NinthDigit", "$100000000", std::nullopt),
        Word("NinthDigitAfterEight", "$123456789", std::nullopt),
        Word("LeadingZerosNotCounted", "$000000001", 1), Word("NonHexLetter", "$1G", std::nullopt),
        Word("TwoPrefixes", "0x0x1", std::nullopt),
        Word("DoublePrefixDollarX", "$x1", std::nullopt),
        // A sign or prefix with no digits.
        Word("PlusAlone", "+", std::nullopt), Word("MinusAlone", "-", std::nullopt),
        Word("ZeroXAlone", "0x", std::nullopt), Word("DollarAlone", "$", std::nullopt),
        Word("XAlone", "x", std::nullopt), Word("SignAndPrefixAlone", "-$", std::nullopt),
        Word("TwoSigns", "+-1", std::nullopt), Word("DoubleMinus", "--1", std::nullopt)),
    [](const ::testing::TestParamInfo<TIntegerRow>& info) { return std::string(info.param.Name); });

// The reading of a file stops as soon as the scanner says no further byte can matter.
struct TDoneRow {
  const char* Name;
  std::string Bytes;
  bool Done;
};

void PrintTo(const TDoneRow& row, std::ostream* out) {
  *out << row.Name;
}

class SettingsWordScannerDone : public ::testing::TestWithParam<TDoneRow> {};

TEST_P(SettingsWordScannerDone, AfterTheBytes) {
  const TDoneRow& row = GetParam();
  TSettingsWordScanner scanner;
  EXPECT_EQ(scanner.Feed(row.Bytes), row.Done);
  EXPECT_EQ(scanner.Done(), row.Done);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, SettingsWordScannerDone,
    ::testing::Values(
        TDoneRow{"Nothing", "", false}, TDoneRow{"BlanksOnly", "  \r\n", false},
        TDoneRow{"WordMayGoOn", "  12", false}, TDoneRow{"BlankAfterTheWord", "12 ", true},
        TDoneRow{"EndMarkBeforeAWord", " " + kEndMark, true},
        TDoneRow{"EndMarkAfterTheWord", "1" + kEndMark, true},
        TDoneRow{"WordAtItsLimit", std::string(kSettingsWordMaxLength, '0'), true},
        TDoneRow{"BlanksUpToTheReadLimit", std::string(kSettingsReadLimit, ' '), true},
        TDoneRow{"BlanksJustShortOfTheReadLimit", std::string(kSettingsReadLimit - 1, ' '), false}),
    [](const ::testing::TestParamInfo<TDoneRow>& info) { return std::string(info.param.Name); });

// Only the first kSettingsReadLimit bytes are read: a word beyond them is text after the end, a
// word that they cut ends at them. Read whole and in two pieces around the limit (these bytes
// are too many for the split at every byte above).
class SettingsReadLimit : public ::testing::TestWithParam<TIntegerRow> {};

TEST_P(SettingsReadLimit, OnlyThePrefixCounts) {
  const TIntegerRow& row = GetParam();
  EXPECT_EQ(Describe(ReadSettingsInteger(row.Bytes)), Describe(row));
  TSettingsWordScanner scanner;
  const std::string_view bytes = row.Bytes;
  const std::size_t cut = kSettingsReadLimit - 1;
  if (!scanner.Feed(bytes.substr(0, cut))) scanner.Feed(bytes.substr(cut));
  EXPECT_EQ(Describe(scanner.Result()), Describe(row));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, SettingsReadLimit,
    ::testing::Values(
        Word("WordInTheLastByte", std::string(kSettingsReadLimit - 1, '\0') + "1", 1),
        NoWord("WordJustBeyond", std::string(kSettingsReadLimit, '\0') + "1"),
        Word("WordCutByTheLimit", std::string(kSettingsReadLimit - 2, ' ') + "123", 12),
        Word("TextAfterTheWordBeyond", "1" + std::string(kSettingsReadLimit, ' ') + "x", 1)),
    [](const ::testing::TestParamInfo<TIntegerRow>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::settings
