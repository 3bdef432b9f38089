// The CSV writer: which cells are quoted, and that the reader reads back what it wrote.
#include "batch/csv_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_test_support.h"

namespace humix::batch {
namespace {

struct TWriteRow {
  const char* Name;
  std::vector<std::string_view> Cells;
  char Delimiter;
  const char* Expected;
};

void PrintTo(const TWriteRow& row, std::ostream* out) {
  *out << row.Name;
}

class CsvWriting : public ::testing::TestWithParam<TWriteRow> {};

TEST_P(CsvWriting, Record) {
  std::string out;
  AppendCsvRecord(out, GetParam().Cells, GetParam().Delimiter);
  EXPECT_EQ(out, GetParam().Expected);
}

// The reader gives back the cells the writer wrote, whatever they hold.
TEST_P(CsvWriting, ReadsBack) {
  std::string out = "header\n";
  AppendCsvRecord(out, GetParam().Cells, GetParam().Delimiter);
  const auto records = ReadAllCsv(out, GetParam().Delimiter);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Cells,
            std::vector<std::string>(GetParam().Cells.begin(), GetParam().Cells.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CsvWriting,
    ::testing::Values(
        TWriteRow{"Plain", {"a", "9.271", "Вне диапазона"}, ',', "a,9.271,Вне диапазона\n"},
        TWriteRow{"Delimiter", {"a,b", "c"}, ',', "\"a,b\",c\n"},
        TWriteRow{"Quote", {"say \"hi\""}, ',', "\"say \"\"hi\"\"\"\n"},
        TWriteRow{"LineFeed", {"a\nb", ""}, ',', "\"a\nb\",\n"},
        TWriteRow{"CarriageReturn", {"a\rb"}, ',', "\"a\rb\"\n"},
        TWriteRow{"CommaUnquotedWithSemicolon", {"1,5", "a;b"}, ';', "1,5;\"a;b\"\n"},
        TWriteRow{"SpacesUnquoted", {" a ", "\tb"}, ',', " a ,\tb\n"},
        TWriteRow{"EmptyCells", {"", "", ""}, ',', ",,\n"},
        TWriteRow{"LoneEmptyCellIsNotABlankLine", {""}, ',', "\"\"\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::batch
