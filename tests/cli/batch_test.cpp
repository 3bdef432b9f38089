// humix-convert --batch run as a process: the columns and options, quoting, the delimiter, bad
// rows, errors before any row, files, and the same output whatever the number of threads.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "converter_process.h"

namespace humix::cli {
namespace {

TEST_P(BatchConversion, OutputAndStatus) {
  const TBatchRow& row = GetParam();
  std::vector<std::string> args = {"--batch"};
  args.insert(args.end(), row.Args.begin(), row.Args.end());
  TProcessResult result = RunConverter(args, row.In);
  result.Err = WithoutDefaultNotes(result.Err);
  ExpectRun(result, row.Status, row.Out, row.ErrHas);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BatchConversion,
    ::testing::Values(
        TBatchRow{"EveryFieldAColumn",
                  {},
                  "from,value,to,t-in,t-out,p-in,p-in-unit,p-out,p-out-unit,formula\n"
                  "rh-water,50,dew-point,20,20,1,atm,1,atm,wmo\n"
                  "1,50,1,20,30,1,4,1,4,0\n"
                  "5,10,5,20,20,100,kpa,2000,mbar,1\n",
                  "from,value,to,t-in,t-out,p-in,p-in-unit,p-out,p-out-unit,formula,result,status\n"
                  "rh-water,50,dew-point,20,20,1,atm,1,atm,wmo,9.271,ok\n"
                  "1,50,1,20,30,1,4,1,4,0,27.545,ok\n"
                  "5,10,5,20,20,100,kpa,2000,mbar,1,20,ok\n",
                  0,
                  {}},
        TBatchRow{"ColumnsInAnyOrderWithOthers",
                  {},
                  "note,to,value,id,from\nfirst,3,50,7,1\n",
                  "note,to,value,id,from,result,status\nfirst,3,50,7,1,9.272,ok\n",
                  0,
                  {}},
        TBatchRow{"OptionsGiveMissingColumns",
                  {"--from", "rh-water", "--to", "dew-point", "--formula", "wmo"},
                  "value\n50\n100\n",
                  "value,result,status\n50,9.271,ok\n100,20,ok\n",
                  0,
                  {}},
        TBatchRow{"OptionsGiveConditions",
                  {"--t-out", "30", "--p-out", "2000", "--p-out-unit", "mbar"},
                  "from,value,to\n5,10,5\n",
                  "from,value,to,result,status\n5,10,5,19.739,ok\n",
                  0,
                  {}},
        TBatchRow{"ColumnBeforeOption",
                  {"--from", "1", "--formula", "wmo"},
                  "formula,value,to\n2,50,1\n",
                  "formula,value,to,result,status\n2,50,1,,error\n",
                  0,
                  {"--formula is not used"}},
        TBatchRow{"HeaderNamesInAnyCaseWithSpacesAndByteOrderMark",
                  {},
                  "\xEF\xBB\xBF"
                  "From, Value ,TO\n5,1,5\n",
                  "\xEF\xBB\xBF"
                  "From, Value ,TO,result,status\n5,1,5,1,ok\n",
                  0,
                  {}},
        TBatchRow{
            "QuotedCellsAsRead",
            {"--from", "5", "--to", "5"},
            "value,note\n\"2\",\"a, \"\"b\"\"\"\n\"1,5\",\"two\nlines\"\n",
            "value,note,result,status\n2,\"a, \"\"b\"\"\",2,ok\n\"1,5\",\"two\nlines\",1.5,ok\n",
            0,
            {}},
        TBatchRow{"SemicolonWithDecimalCommas",
                  {"--delimiter", ";", "--from", "5", "--to", "5", "--p-out", "1"},
                  "value;p-in;note\n1,5;1,0;a,b\n2,25;2;\"x;y\"\n",
                  "value;p-in;note;result;status\n1,5;1,0;a,b;1.5;ok\n2,25;2;\"x;y\";1.125;ok\n",
                  0,
                  {}},
        // The output state not given is each row's input state.
        TBatchRow{"OutputStateIsEachRowsInputState",
                  {"--from", "rh-water", "--to", "rh-water"},
                  "value,t-in,p-in,p-in-unit\n50,30,2,kpa\n40,-5,1,atm\n",
                  "value,t-in,p-in,p-in-unit,result,status\n50,30,2,kpa,50,ok\n"
                  "40,-5,1,atm,40,ok\n",
                  0,
                  {}},
        TBatchRow{"OutputPressureInTheInputsUnit",
                  {"--from", "5", "--to", "5", "--p-in-unit", "kpa", "--p-out", "50"},
                  "value,p-in\n10,100\n",
                  "value,p-in,result,status\n10,100,5,ok\n",
                  0,
                  {}},
        TBatchRow{"ErrorResultIsNoBadRow",
                  {"--from", "5", "--to", "5"},
                  "value,p-in\n10,0\n10,1\n",
                  "value,p-in,result,status\n10,0,,error\n10,1,10,ok\n",
                  0,
                  {}},
        TBatchRow{"BadRowsReportedAndSkipped",
                  {"--to", "5"},
                  "from,value,t-in\n"
                  "5,1,20\n"
                  "5,x,20\n"
                  "5,1\n"
                  "\"multi\nline\",1,20\n"
                  "5,1,20,extra\n"
                  "5,2,abc\n"
                  "5,3,20\n",
                  "from,value,t-in,result,status\n"
                  "5,1,20,1,ok\n"
                  "5,x,20,,bad-row\n"
                  "5,1,,,bad-row\n"
                  "\"multi\nline\",1,20,,bad-row\n"
                  "5,1,20,,bad-row\n"
                  "5,2,abc,,bad-row\n"
                  "5,3,20,3,ok\n",
                  1,
                  {"humix-convert: line 3, column value: 'x' is not a valid floating point value\n"
                   "humix-convert: line 4: 2 cells where the header has 3\n"
                   "humix-convert: line 5, column from: 'multi\nline' is not a measure",
                   "humix-convert: line 7, column 4: 4 cells where the header has 3; the cells "
                   "from column 4 on are left out\n"
                   "humix-convert: line 8, column t-in: 'abc' is not a valid floating point "
                   "value\n"}},
        TBatchRow{"EveryBadCellOfARowNamed",
                  {"--from", "5"},
                  "value,to,p-in-unit\n1,11,psi\n",
                  "value,to,p-in-unit,result,status\n1,11,psi,,bad-row\n",
                  1,
                  {"line 2, column to: '11'", "line 2, column p-in-unit: 'psi'"}},
        TBatchRow{"OptionPressureOverflowingInAColumnUnit",
                  {"--from", "5", "--to", "5", "--p-in", "1e4932", "--p-out", "1"},
                  "value,p-in-unit\n1,mbar\n1,kpa\n",
                  "value,p-in-unit,result,status\n1,mbar,0,ok\n1,kpa,,bad-row\n",
                  1,
                  {"line 3, option --p-in: '1e4932'"}},
        TBatchRow{"CrLfAndBlankLines",
                  {"--from", "5", "--to", "5"},
                  "value\r\n\r\n1\r\n\r\nx\r\n",
                  "value,result,status\r\n\r\n1,1,ok\r\n\r\nx,,bad-row\r\n",
                  1,
                  {"line 5, column value"}},
        TBatchRow{
            "NoRows", {"--from", "5", "--to", "5"}, "value\n", "value,result,status\n", 0, {}},
        // One output line for every input line, so that they join back by number: a blank line
        // (before the header too) stays blank and is no bad row; a lone CR gives a LF.
        TBatchRow{"BlankLinesKeepTheirLines",
                  {"--from", "5", "--to", "5"},
                  "\nvalue\n1\n\n\n2\r3\n\n",
                  "\nvalue,result,status\n1,1,ok\n\n\n2,2,ok\n3,3,ok\n\n",
                  0,
                  {}},
        TBatchRow{"ByteOrderMarkBeforeABlankLine",
                  {"--from", "5", "--to", "5"},
                  "\xEF\xBB\xBF\nvalue\n1\n",
                  "\n\xEF\xBB\xBFvalue,result,status\n1,1,ok\n",
                  0,
                  {}},
        TBatchRow{"ByteOrderMarkBeforeAQuotedHeaderCell",
                  {"--from", "5", "--to", "5"},
                  "\xEF\xBB\xBF\"value\",\"note, x\"\r\n1,a\r\n",
                  "\xEF\xBB\xBFvalue,\"note, x\",result,status\r\n1,a,1,ok\r\n",
                  0,
                  {}},
        TBatchRow{"ByteOrderMarkBeforeAQuotedCellThatNeedsQuotes",
                  {"--to", "5"},
                  "\xEF\xBB\xBF\"a,b\",from,value\nx,5,1\n",
                  "\xEF\xBB\xBF\"a,b\",from,value,result,status\nx,5,1,1,ok\n",
                  0,
                  {}},
        TBatchRow{"RecordBeyondTheCellLimit",
                  {"--from", "5", "--to", "5"},
                  "value\n1\n" + std::string(100000, ',') + "\n2\n",
                  "value,result,status\n1,1,ok\n",
                  2,
                  {"humix-convert: line 3: a record of more than 16384 cells"}}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    ErrorsBeforeAnyRow, BatchConversion,
    ::testing::Values(
        TBatchRow{"MissingColumn",
                  {"--from", "5"},
                  "value,note\n1,a\n",
                  "",
                  2,
                  {"no column 'to'", "--to"}},
        TBatchRow{"BadOptionText",
                  {"--from", "5", "--to", "5", "--t-in", "warm"},
                  "value\n1\n",
                  "",
                  2,
                  {"--t-in", "'warm'"}},
        TBatchRow{"BadOptionForAColumn",
                  {"--from", "5", "--to", "5", "--value", "x"},
                  "value\n1\n",
                  "",
                  2,
                  {"--value", "'x'"}},
        TBatchRow{"FixedPressureOverflowing",
                  {"--from", "5", "--to", "5", "--p-out", "1e4932", "--p-out-unit", "kpa"},
                  "value\n1\n",
                  "",
                  2,
                  {"--p-out", "'1e4932'"}},
        TBatchRow{"ColumnTwice", {}, "from,value,to,Value\n5,1,5,1\n", "", 2, {"'value' twice"}},
        TBatchRow{"NoHeader", {"--from", "5", "--to", "5"}, "", "", 2, {"no header"}},
        TBatchRow{
            "DelimiterOfTwoCharacters", {"--delimiter", ";;"}, "value\n", "", 2, {"--delimiter"}},
        TBatchRow{"NoThreads", {"--jobs", "0"}, "value\n", "", 2, {"--jobs"}},
        TBatchRow{"ResultColumnNamedStatus",
                  {"--from", "5", "--to", "5", "--result-column", "status"},
                  "value\n1\n",
                  "",
                  2,
                  {"the output would have two columns named 'status'"}},
        TBatchRow{"ResultColumnNamedAsAnInputColumn",
                  {"--from", "5", "--to", "5", "--result-column", "value"},
                  "value\n1\n",
                  "",
                  2,
                  {"the output would have two columns named 'value'"}},
        TBatchRow{"QuotedHeaderWithAnotherDelimiter",
                  {"--from", "5", "--to", "5"},
                  "\"value\";\"note\"\n1;a\n",
                  "",
                  2,
                  {"line 1: malformed quoting",
                   "\nhumix-convert: is the delimiter ';'? (--delimiter ';')"}},
        TBatchRow{"QuotedCellAfterAnotherDelimiter",
                  {"--from", "5", "--to", "5", "--delimiter", ";"},
                  "value\tnote \"a\"\n1\n",
                  "",
                  2,
                  {"line 1: malformed quoting", "is the delimiter tab? (--delimiter $'\\t')"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BatchMalformedQuoting, WritesTheRowsBeforeAndStops) {
  const TProcessResult result =
      RunConverter({"--batch", "--from", "5", "--to", "5"}, "value\n1\n2\"x\n3\n");
  EXPECT_EQ(result.Status, 2);
  EXPECT_EQ(result.Out, "value,result,status\n1,1,ok\n");
  EXPECT_NE(result.Err.find("line 3: malformed quoting"), std::string::npos) << result.Err;
}

// Rows of every measure pair, a few of them with a value that does not read, in a fixed
// pseudo-random order.
struct TManyRows {
  std::string Text;         // the header, then the rows
  std::size_t BadRows = 0;  // each gives one message
};

TManyRows ManyRows(std::size_t count) {
  TManyRows rows{"from,value,to,t-in,formula\n"};
  std::uint32_t state = 12345;
  auto next = [&state] { return state = state * 1103515245u + 12345u; };
  for (std::size_t i = 0; i < count; ++i) {
    const auto r = next();
    std::string value = std::to_string(static_cast<int>(r >> 8) % 120 - 20);
    if (i % 97 == 0) {
      value = "bad";
      ++rows.BadRows;
    }
    rows.Text += std::to_string((r >> 4) % 9) + "," + value + "," + std::to_string((r >> 12) % 9) +
                 "," + std::to_string((r >> 16) % 40 - 10) + "," + std::to_string((r >> 20) % 2) +
                 "\n";
  }
  return rows;
}

std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(BatchThreads, SameOutputAndMessagesWithOneAndEightThreads) {
  const TManyRows input = ManyRows(3000);
  const TProcessResult one = RunConverter({"--batch", "--jobs", "1"}, input.Text);
  const TProcessResult eight = RunConverter({"--batch", "--jobs", "8"}, input.Text);
  EXPECT_EQ(one.Status, 1);
  EXPECT_EQ(eight.Status, 1);
  // Every row and the header written once; one message per bad row.
  EXPECT_EQ(LineCount(one.Out), LineCount(input.Text));
  EXPECT_EQ(LineCount(WithoutDefaultNotes(one.Err)), input.BadRows);
  EXPECT_TRUE(one.Out == eight.Out) << "the outputs differ";
  EXPECT_EQ(one.Err, eight.Err);
}

// The searches stopped where the bracket stops moving (the default) give what all 1000 steps
// give (--exact-steps), row for row, every measure pair of the rows included.
TEST(BatchStepPolicy, SameOutputWithExactSteps) {
  const std::string input = ManyRows(600).Text;
  const TProcessResult settled = RunConverter({"--batch", "--jobs", "2"}, input);
  const TProcessResult exact = RunConverter({"--batch", "--jobs", "2", "--exact-steps"}, input);
  EXPECT_EQ(settled.Status, 1);
  EXPECT_EQ(std::count(settled.Out.begin(), settled.Out.end(), '\n'), 601);
  EXPECT_TRUE(settled.Out == exact.Out) << "the outputs differ";
  EXPECT_EQ(settled.Err, exact.Err);
  EXPECT_EQ(settled.Status, exact.Status);
}

// The batch gives each row the text that a single conversion of the same fields gives.
TEST(BatchThreads, RowsMatchSingleConversions) {
  const std::string input = ManyRows(40).Text;
  const TProcessResult batch = RunConverter({"--batch", "--result-texts"}, input);
  std::size_t inPos = input.find('\n') + 1;
  std::size_t outPos = batch.Out.find('\n') + 1;
  const char* names[] = {"--from", "--value", "--to", "--t-in", "--formula"};
  while (inPos < input.size()) {
    const std::size_t inEnd = input.find('\n', inPos);
    const std::size_t outEnd = batch.Out.find('\n', outPos);
    ASSERT_NE(outEnd, std::string::npos);
    const std::string line = input.substr(inPos, inEnd - inPos);
    std::vector<std::string> args;
    std::size_t cellStart = 0;
    for (const char* name : names) {
      const std::size_t comma = line.find(',', cellStart);
      args.push_back(name);
      args.push_back(line.substr(cellStart, comma - cellStart));
      cellStart = comma + 1;
    }
    args.push_back("--result-texts");  // the window's texts, as the batch's cells hold them
    const TProcessResult single = RunConverter(args);
    const std::string expected =
        line + "," + (single.Status == 2 ? "" : single.Out.substr(0, single.Out.size() - 1));
    EXPECT_EQ(batch.Out.substr(outPos, outEnd - outPos), expected);
    inPos = inEnd + 1;
    outPos = outEnd + 1;
  }
}

class BatchFiles : public ::testing::Test {
 protected:
  TScratchDir dir_;
};

TEST_F(BatchFiles, ReadsInputFileAndWritesOutputFile) {
  WriteWholeFile(dir_.File("in.csv"), "from,value,to\n1,50,3\n");
  const TProcessResult result = RunConverter(
      {"--batch", "--input", dir_.File("in.csv"), "--output", dir_.File("out.csv")}, "ignored\n");
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(ReadWholeFile(dir_.File("out.csv")), "from,value,to,result,status\n1,50,3,9.272,ok\n");
}

// A batch that cannot run on its files: status 2, a message naming the fault, nothing on
// standard output, and no file made or changed: the scratch folder holds what it held.
enum class TInputFile : std::uint8_t {
  ifRows,     // in.csv, holding Input
  ifMissing,  // none.csv, not there
  ifFolder,   // the scratch folder itself
};

enum class TOutputFile : std::uint8_t {
  ofNew,            // out.csv, not there
  ofFolder,         // out.csv, a folder: cannot be written, also by root
  ofFullDevice,     // /dev/full, which refuses every write, also at the final flush
  ofTheInput,       // in.csv again
  ofStandardOutput  // no --output
};

struct TRefusedFilesRow {
  const char* Name;
  TInputFile In;
  std::string Input;
  TOutputFile Out;
  std::string ErrHas;
  std::vector<std::string> Left;  // the scratch folder's names afterwards
};

class BatchRefusedFiles : public ::testing::TestWithParam<TRefusedFilesRow> {};

TEST_P(BatchRefusedFiles, StatusTwoAMessageAndNoFile) {
  const TRefusedFilesRow& row = GetParam();
  if (row.Out == TOutputFile::ofFullDevice && access("/dev/full", W_OK) != 0) {
    GTEST_SKIP() << "no /dev/full";
  }
  const TScratchDir dir;
  std::vector<std::string> args = {"--batch", "--input"};
  switch (row.In) {
    case TInputFile::ifRows:
      WriteWholeFile(dir.File("in.csv"), row.Input);
      args.push_back(dir.File("in.csv"));
      break;
    case TInputFile::ifMissing:
      args.push_back(dir.File("none.csv"));
      break;
    case TInputFile::ifFolder:
      args.push_back(dir.Path());
      break;
  }
  switch (row.Out) {
    case TOutputFile::ofNew:
      args.insert(args.end(), {"--output", dir.File("out.csv")});
      break;
    case TOutputFile::ofFolder:
      ASSERT_TRUE(std::filesystem::create_directory(dir.File("out.csv")));
      args.insert(args.end(), {"--output", dir.File("out.csv")});
      break;
    case TOutputFile::ofFullDevice:
      args.insert(args.end(), {"--output", "/dev/full"});
      break;
    case TOutputFile::ofTheInput:
      args.insert(args.end(), {"--output", dir.File("in.csv")});
      break;
    case TOutputFile::ofStandardOutput:
      break;
  }
  const TProcessResult result = RunConverter(args, "ignored\n");
  EXPECT_EQ(result.Status, 2);
  EXPECT_EQ(result.Out, "");
  EXPECT_NE(result.Err.find(row.ErrHas), std::string::npos) << result.Err;
  EXPECT_EQ(dir.Names(), row.Left);
  if (row.In == TInputFile::ifRows) {
    EXPECT_EQ(ReadWholeFile(dir.File("in.csv")), row.Input);
  }
}

const std::string kRows = "from,value,to\n1,50,3\n";

INSTANTIATE_TEST_SUITE_P(Files, BatchRefusedFiles,
                         ::testing::Values(TRefusedFilesRow{"MissingInputFile",
                                                            TInputFile::ifMissing,
                                                            "",
                                                            TOutputFile::ofNew,
                                                            "none.csv",
                                                            {}},
                                           TRefusedFilesRow{"MissingColumnCreatesNoOutputFile",
                                                            TInputFile::ifRows,
                                                            "value\n1\n",
                                                            TOutputFile::ofNew,
                                                            "the header has no column 'from'",
                                                            {"in.csv"}},
                                           TRefusedFilesRow{"UnwritableOutput",
                                                            TInputFile::ifRows,
                                                            kRows,
                                                            TOutputFile::ofFolder,
                                                            "out.csv",
                                                            {"in.csv", "out.csv"}},
                                           TRefusedFilesRow{"FullDevice",
                                                            TInputFile::ifRows,
                                                            kRows,
                                                            TOutputFile::ofFullDevice,
                                                            "cannot write",
                                                            {"in.csv"}},
                                           TRefusedFilesRow{"OutputOverTheInputIsRefused",
                                                            TInputFile::ifRows,
                                                            kRows,
                                                            TOutputFile::ofTheInput,
                                                            "is the input file",
                                                            {"in.csv"}},
                                           TRefusedFilesRow{"InputFolderIsUnreadable",
                                                            TInputFile::ifFolder,
                                                            "",
                                                            TOutputFile::ofStandardOutput,
                                                            "cannot read",
                                                            {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// An endless record (a file that is not CSV) is refused at its limit, not read until memory runs
// out.
TEST(BatchEndlessRecord, IsRefusedWithItsLine) {
  const TProcessResult result =
      RunConverter({"--batch", "--from", "5", "--to", "5", "--input", "/dev/zero"});
  EXPECT_EQ(result.Status, 2);
  EXPECT_EQ(result.Out, "");
  EXPECT_NE(result.Err.find("line 1: a record of more than 1048576 bytes"), std::string::npos)
      << result.Err;
}

#ifdef _WIN32
// Windows' devices by name, in any folder and with any extension: written to as they are, no
// temporary file beside them (which would be the device again, and not renamed).
TEST(BatchWindowsDevices, OutputToNulSucceedsAndLeavesNothing) {
  TScratchDir dir;
  for (const std::string& name : {std::string("NUL"), dir.File("NUL.csv")}) {
    const TProcessResult result = RunConverter(
        {"--batch", "--from", "rh-water", "--to", "dew-point", "--output", name}, "value\n50\n");
    EXPECT_EQ(result.Status, 0) << name << ": " << result.Err;
    EXPECT_EQ(result.Out, "") << name;
  }
  EXPECT_TRUE(dir.Names().empty());
}
#endif

}  // namespace
}  // namespace humix::cli
