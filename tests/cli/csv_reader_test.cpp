// The CSV reader: quoting, line ends, the line numbers of records, blank lines, malformed
// quoting, and records that span the reader's blocks.
#include "batch/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_test_support.h"

namespace humix::batch {
namespace {

struct TReadRow {
  const char* Name;
  std::string Text;
  char Delimiter;
  std::vector<TReadRecord> Expected;
};

void PrintTo(const TReadRow& row, std::ostream* out) {
  *out << row.Name;
}

class CsvReading : public ::testing::TestWithParam<TReadRow> {};

TEST_P(CsvReading, Records) {
  EXPECT_EQ(ReadAllCsv(GetParam().Text, GetParam().Delimiter), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvReading,
    ::testing::Values(
        TReadRow{"Plain", "a,b\n1,2\n", ',', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        TReadRow{"NoFinalLineEnd", "a,b\n1,2", ',', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        TReadRow{"CrLf",
                 "a,b\r\n1,2\r\n3,4\r\n",
                 ',',
                 {{1, {"a", "b"}}, {2, {"1", "2"}}, {3, {"3", "4"}}}},
        TReadRow{"LoneCr", "a\r1\r2", ',', {{1, {"a"}}, {2, {"1"}}, {3, {"2"}}}},
        TReadRow{"BlankLinesAreRecordsWithoutCells",
                 "a\n\n\r\n1\n\n",
                 ',',
                 {{1, {"a"}}, {2, {}}, {3, {}}, {4, {"1"}}, {5, {}}}},
        TReadRow{"QuotedDelimiterAndQuote", "\"x, \"\"y\"\"\",z\n", ',', {{1, {"x, \"y\"", "z"}}}},
        TReadRow{"QuotedLineEndsCountLines",
                 "\"a\nb\r\nc\",d\ne,f\n",
                 ',',
                 {{1, {"a\nb\r\nc", "d"}}, {4, {"e", "f"}}}},
        TReadRow{"SpacesAndTabsKept", " a ,\tb\t,\" c \"\n", ',', {{1, {" a ", "\tb\t", " c "}}}},
        TReadRow{"EmptyCells",
                 "a,,b\n,\nc,\n",
                 ',',
                 {{1, {"a", "", "b"}}, {2, {"", ""}}, {3, {"c", ""}}}},
        TReadRow{"QuotedEmptyCellIsARecord", "\"\"\n", ',', {{1, {""}}}},
        TReadRow{"OnlySpacesIsARecord", "  \n", ',', {{1, {"  "}}}},
        TReadRow{"SemicolonKeepsCommas", "1,5;\"a;b\";2,5\n", ';', {{1, {"1,5", "a;b", "2,5"}}}},
        TReadRow{"Tab", "a\tb,c\n", '\t', {{1, {"a", "b,c"}}}},
        TReadRow{"Utf8", "\xEF\xBB\xBFvalue,Ошибка\n", ',', {{1, {"\xEF\xBB\xBFvalue", "Ошибка"}}}},
        TReadRow{"ByteOrderMarkBeforeAQuotedCell",
                 "\xEF\xBB\xBF\"va,lue\",b\n",
                 ',',
                 {{1, {"\xEF\xBB\xBFva,lue", "b"}}}},
        TReadRow{"ByteOrderMarkOnly", "\xEF\xBB\xBF", ',', {}},
        TReadRow{"RecordAtTheLimits",
                 std::string(kMaxRecordCells - 1, ',') + "\n" + std::string(kMaxRecordBytes, 'x'),
                 ',',
                 {{1, std::vector<std::string>(kMaxRecordCells)},
                  {2, {std::string(kMaxRecordBytes, 'x')}}}},
        TReadRow{"Empty", "", ',', {}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TMalformedRow {
  const char* Name;
  std::string Text;
  std::string LineText;  // the line named in the message, and more of the message
};

void PrintTo(const TMalformedRow& row, std::ostream* out) {
  *out << row.Name;
}

class CsvMalformed : public ::testing::TestWithParam<TMalformedRow> {};

TEST_P(CsvMalformed, ThrowsNamingTheLineOfTheRecord) {
  try {
    ReadAllCsv(GetParam().Text, ',');
    FAIL() << "no error";
  } catch (const TCsvError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().LineText), std::string::npos)
        << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvMalformed,
    ::testing::Values(TMalformedRow{"QuoteInUnquotedCell", "a\nb,c\"d\n", "line 2:"},
                      TMalformedRow{"CharacterAfterClosingQuote", "a\n\"b\"c,d\n", "line 2:"},
                      TMalformedRow{"SpaceAfterClosingQuote", "a\n\n\"b\" ,d\n", "line 3:"},
                      TMalformedRow{"QuotedCellNeverClosed", "a\nb,\"c\nd\ne\n", "line 2:"},
                      TMalformedRow{"OtherDelimiterAfterClosingQuote", "\"a\";b\n",
                                    "line 1: malformed quoting (a quote inside an unquoted cell, "
                                    "a character after a closing quote, or a quoted cell that is "
                                    "never closed)\nhumix-convert: is the delimiter ';'? "
                                    "(--delimiter ';')"},
                      TMalformedRow{"QuoteAfterOtherDelimiter", "a|\"b\"\n",
                                    "line 1: malformed quoting (a quote inside an unquoted cell, a "
                                    "character after a closing quote, or a quoted cell that is "
                                    "never closed)\nhumix-convert: is the delimiter '|'?"},
                      TMalformedRow{"TooManyCells", "a\n\n" + std::string(100000, ','),
                                    "line 3: a record of more than 16384 cells, the most that a "
                                    "record may hold"},
                      TMalformedRow{"TooManyBytesInCells",
                                    "a\n" + std::string(kMaxRecordBytes / 2, 'x') + "," +
                                        std::string(kMaxRecordBytes / 2 + 1, 'x') + "\n",
                                    "line 2: a record of more than 1048576 bytes"},
                      TMalformedRow{"EndlessCell", "a\n" + std::string(3 * kMaxRecordBytes, '\0'),
                                    "line 2: a record of more than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The reader reads in blocks and keeps the cells of a record that a block cuts; many records
// and a cell longer than a block must come out whole, with their lines, whatever the line end
// (a CR LF that a block cuts in two ends one line).
class CsvBlocks : public ::testing::TestWithParam<const char*> {};

TEST_P(CsvBlocks, RecordsAcrossBlocksComeOutWhole) {
  const std::string lineEnd = GetParam();
  std::string text;
  const std::size_t rows = 50000;
  for (std::size_t i = 0; i < rows; ++i) {
    text += std::to_string(i) + ",\"x" + lineEnd + "y\",z" + lineEnd;
  }
  const std::string longCell(300000, 'q');
  text += "\"" + longCell + lineEnd + "\",end" + lineEnd;
  const auto records = ReadAllCsv(text, ',');
  ASSERT_EQ(records.size(), rows + 1);
  for (std::size_t i = 0; i < rows; ++i) {
    ASSERT_EQ(records[i], (TReadRecord{2 * i + 1, {std::to_string(i), "x" + lineEnd + "y", "z"}}))
        << i;
  }
  EXPECT_EQ(records.back(), (TReadRecord{2 * rows + 1, {longCell + lineEnd, "end"}}));
  // Every record ends as written, also where a block ends between the CR and the LF.
  const TLineEnd expected = lineEnd == "\n"     ? TLineEnd::leLf
                            : lineEnd == "\r\n" ? TLineEnd::leCrLf
                                                : TLineEnd::leCr;
  const std::vector<TLineEnd> ends = ReadLineEnds(text, ',');
  ASSERT_EQ(ends.size(), rows + 1);
  for (std::size_t i = 0; i < ends.size(); ++i) ASSERT_EQ(ends[i], expected) << i;
}

TEST(CsvLineEnds, EachRecordEndsAsWritten) {
  EXPECT_EQ(ReadLineEnds("a\r\nb\n\r\nc\rd", ','),
            (std::vector<TLineEnd>{TLineEnd::leCrLf, TLineEnd::leLf, TLineEnd::leCrLf,
                                   TLineEnd::leCr, TLineEnd::leNone}));
}

std::string LineEndName(const ::testing::TestParamInfo<const char*>& info) {
  const std::string lineEnd = info.param;
  return lineEnd == "\n" ? "Lf" : lineEnd == "\r\n" ? "CrLf" : "Cr";
}

INSTANTIATE_TEST_SUITE_P(LineEnds, CsvBlocks, ::testing::Values("\n", "\r\n", "\r"), LineEndName);

}  // namespace
}  // namespace humix::batch
