// The batch block by block (TBatchBlocks, for front ends that spread a file over processes):
// the header's output and notes and every block's rows and messages, put together in order,
// are what RunBatch writes for the whole file, however the file's records are split.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "batch/batch_blocks.h"
#include "batch/csv_reader.h"
#include "cli/batch.h"
#include "conversion/field_names.h"
#include "converter_process.h"
#include "temporary_stream.h"

namespace humix::cli {
namespace {

std::size_t LineEnds(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++count;
    }
  }
  return count;
}

struct TBlocksCase {
  const char* Name;
  std::vector<std::string> Options;  // --name=value after --batch
  // The header record and the records after it, each with its line end (a blank line is a
  // record of its own here, so that a block may begin or end with it).
  std::vector<std::string> Records;
};

class BatchBlocks : public ::testing::TestWithParam<TBlocksCase> {
 protected:
  batch::TBatchSettings Settings() const {
    batch::TBatchSettings settings;
    for (const std::string& option : GetParam().Options) {
      const std::size_t equals = option.find('=');
      const std::string name = option.substr(2, equals - 2);
      const std::string text = option.substr(equals + 1);
      if (name == "delimiter") {
        settings.Delimiter = text[0];
      } else if (name == "u-value") {
        settings.Uncertainty.Texts[batch::ufValue] = text;
      } else {
        settings.Options[static_cast<std::size_t>(*conversion::FieldByName(name))] = text;
      }
    }
    return settings;
  }
};

TEST_P(BatchBlocks, PutTogetherTheyAreTheWholeBatch) {
  const std::vector<std::string>& records = GetParam().Records;
  TScratchDir dir;
  std::string file;
  for (const std::string& record : records) file += record;
  WriteWholeFile(dir.File("in.csv"), file);
  batch::TBatchSettings settings = Settings();
  settings.InputPath = dir.File("in.csv");
  settings.OutputPath = dir.File("out.csv");
  test::TTemporaryStream err;
  const int status = RunBatch(settings, err.Get());
  const std::string expected = ReadWholeFile(dir.File("out.csv"));
  const std::string expectedMessages = err.Text();
  ASSERT_NE(status, kExitUsage) << expectedMessages;

  // Blocks of 1, 2, 3 and all records after the header.
  for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, records.size()}) {
    std::string notes;
    const batch::TBatchBlocks blocks(Settings(), records[0], notes);
    std::string output = blocks.HeaderOutput();
    std::string messages = notes;
    std::size_t line = 1 + LineEnds(records[0]);
    std::size_t bad = 0;
    for (std::size_t first = 1; first < records.size(); first += size) {
      std::string text;
      for (std::size_t k = first; k < records.size() && k < first + size; ++k) text += records[k];
      const batch::TBatchBlocks::TBlock block = blocks.Convert(text, line, size == 1 ? 1 : 3);
      output += block.Output;
      messages += block.Messages;
      bad += block.BadRows;
      line += LineEnds(text);
    }
    EXPECT_EQ(output, expected) << "blocks of " << size;
    EXPECT_EQ(messages, expectedMessages) << "blocks of " << size;
    EXPECT_EQ(bad > 0, status == kExitFailed) << "blocks of " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BatchBlocks,
    ::testing::Values(
        TBlocksCase{"ClassicWithBadRows",
                    {"--from=rh-water", "--to=dew-point,mass-ratio"},
                    {"time,value,t-in\n", "1,50,20\n", "2,x,20\n", "3,45,21,extra\n", "4,45\n",
                     "\"5\n\",60,22\n", "\n", "6,,20\n", "7,50,abc\n", "8,50,-100\n"}},
        TBlocksCase{"CrLfAndSemicolons",
                    {"--delimiter=;", "--from=rh-water", "--to=dew-point"},
                    {"time;value;t-in\r\n", "1;50;20\r\n", "\r\n", "2;x;20\r\n", "3;1,5;-10\r\n",
                     "4;99;49\r\n"}},
        TBlocksCase{"ReferenceWithUncertainty",
                    {"--model=reference", "--from=rh-water", "--to=dew-point", "--u-value=1"},
                    {"value,t-in,gas\n", "50,20,air\n", "50,20,helium\n", "1e9,20,air\n",
                     "50,20,xenon\n", "100,20,air\n"}}),
    [](const ::testing::TestParamInfo<TBlocksCase>& info) { return info.param.Name; });

TEST(BatchBlocksErrors, AHeaderWithoutTheFieldsAndMalformedQuotingAreTheBatchsErrors) {
  batch::TBatchSettings settings;
  std::string notes;
  EXPECT_THROW(batch::TBatchBlocks(settings, "time,rh\n", notes), batch::TBatchError);
  settings.Options[static_cast<std::size_t>(conversion::TField::From)] = "rh-water";
  settings.Options[static_cast<std::size_t>(conversion::TField::To)] = "dew-point";
  const batch::TBatchBlocks blocks(settings, "value\n", notes);
  try {
    blocks.Convert("50\n\"5\"0\n", 7, 1);
    FAIL() << "no error";
  } catch (const batch::TCsvError& error) {
    EXPECT_STREQ(error.what(),
                 "line 8: malformed quoting (a quote inside an unquoted cell, a character after "
                 "a closing quote, or a quoted cell that is never closed)");
  }
}

}  // namespace
}  // namespace humix::cli
