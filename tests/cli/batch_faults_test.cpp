// The batch run in-process when it cannot run or a thread fails: no conversion thread is refused,
// and a failure on a conversion thread or on the writing thread reaches the caller, which ends
// with the status of a batch that could not run. A stream (here a named pipe) keeps the rows
// written before the failure; a file keeps what it held before the batch.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "converter_process.h"
#include "temporary_stream.h"

namespace humix::cli {
namespace {

constexpr std::size_t kRows = 3000;  // several chunks of rows, also of 1024 rows a chunk

// Rows whose result is their value: "5,<v>,5" converts the partial pressure to itself. Every
// field is a column, so that no field's default is named on standard error.
constexpr const char* kFields = "from,value,to,t-in,t-out,p-in,p-in-unit,p-out,p-out-unit,formula";
constexpr const char* kConditions = ",20,20,1,atm,1,atm,wmo";

// Row n's partial pressure in mbar: 0 to 20, below saturation at 20 °C, so that every row is ok.
std::size_t Value(std::size_t n) {
  return n % 21;
}

std::string Input() {
  std::string text = std::string(kFields) + "\n";
  for (std::size_t n = 1; n <= kRows; ++n) {
    text += "5," + std::to_string(Value(n)) + ",5" + kConditions + "\n";
  }
  return text;
}

// The output of the rows on the lines before `line` (the header is line 1, row n on line n + 1).
std::string OutputBefore(std::size_t line) {
  std::string text = std::string(kFields) + ",result,status\n";
  for (std::size_t n = 1; n + 1 < line && n <= kRows; ++n) {
    text += "5," + std::to_string(Value(n)) + ",5" + kConditions + "," + std::to_string(Value(n)) +
            ",ok\n";
  }
  return text;
}

class BatchFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(err_.Get(), nullptr);
    WriteWholeFile(dir_.File("in.csv"), Input());
    settings_.InputPath = dir_.File("in.csv");
    settings_.OutputPath = dir_.File("out.csv");
  }
  std::string Output() const { return ReadWholeFile(dir_.File("out.csv")); }

  TScratchDir dir_;
  test::TTemporaryStream err_;
  batch::TBatchSettings settings_;
};

TEST_F(BatchFaults, WithoutFaultsEveryRowIsWritten) {
  settings_.Jobs = 4;
  EXPECT_EQ(RunBatch(settings_, err_.Get()), kExitOk) << err_.Text();
  EXPECT_EQ(Output(), OutputBefore(kRows + 2));
  EXPECT_EQ(err_.Text(), "");
}

// Without a thread to convert on, nothing would ever be converted: refused before anything is
// read or written.
TEST_F(BatchFaults, NoConversionThreadIsRefused) {
  settings_.Jobs = 0;
  EXPECT_EQ(RunBatch(settings_, err_.Get()), kExitUsage);
  EXPECT_NE(err_.Text().find("conversion thread"), std::string::npos) << err_.Text();
  EXPECT_EQ(Output(), "") << "the output was written";
}

enum class TThread { Conversion, Writing };
enum class TThrown { RuntimeError, BadAlloc, NotAnException };

struct TFaultRow {
  const char* Name;
  TThread Thread;
  std::size_t Line;  // the first line at which the probe throws
  TThrown Thrown;
  unsigned Jobs;
  const char* Message;  // what standard error holds
};

void PrintTo(const TFaultRow& row, std::ostream* out) {
  *out << row.Name;
}

[[noreturn]] void Throw(TThrown thrown) {
  switch (thrown) {
    case TThrown::RuntimeError:
      throw std::runtime_error("the probe failed");
    case TThrown::BadAlloc:
      throw std::bad_alloc();
    case TThrown::NotAnException:
      throw 42;
  }
  throw 0;
}

class BatchThreadFault : public BatchFaults, public ::testing::WithParamInterface<TFaultRow> {};

// The rows before the failure (a conversion thread's: before the row; the writing thread's:
// before the run of rows it was about to write) are in the output, none after it; the message
// names the failure.
TEST_P(BatchThreadFault, KeepsTheRowsBeforeAndEndsWithAMessage) {
  const TFaultRow& row = GetParam();
  settings_.Jobs = row.Jobs;
  std::size_t thrownAt = 0;  // the line at which the probe threw; read after the threads ended
  batch::TBatchProbes probes;
  auto probe = [&](std::size_t line) {
    if (line >= row.Line && thrownAt == 0) {
      thrownAt = line;
      Throw(row.Thrown);
    }
  };
  if (row.Thread == TThread::Conversion) {
    // Conversion threads run at once: the probe only throws at the one line.
    probes.BeforeRow = [&](std::size_t line) {
      if (line == row.Line) {
        thrownAt = line;
        Throw(row.Thrown);
      }
    };
  } else {
    probes.BeforeWrite = probe;
  }
  // Through a named pipe, read as the rows come: the rows before the failure, none after.
  const std::string pipe = dir_.File("out.pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::future<std::string> piped =
      std::async(std::launch::async, [&pipe] { return ReadWholeFile(pipe); });
  settings_.OutputPath = pipe;
  EXPECT_EQ(RunBatch(settings_, err_.Get(), probes), kExitUsage);
  ASSERT_NE(thrownAt, 0u) << "the probe never threw";
  if (row.Thread == TThread::Writing) {
    EXPECT_GT(thrownAt, 2u) << "a run of rows was written before";
  }
  EXPECT_EQ(piped.get(), OutputBefore(thrownAt));
  EXPECT_NE(err_.Text().find(std::string("humix-convert: ") + row.Message), std::string::npos)
      << err_.Text();

  // Into a file: the file as it was, and no temporary file left.
  const std::string previous = "the previous output\n";
  WriteWholeFile(dir_.File("out.csv"), previous);
  settings_.OutputPath = dir_.File("out.csv");
  thrownAt = 0;
  EXPECT_EQ(RunBatch(settings_, err_.Get(), probes), kExitUsage);
  ASSERT_NE(thrownAt, 0u) << "the probe never threw";
  EXPECT_EQ(Output(), previous);
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"in.csv", "out.csv", "out.pipe"}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BatchThreadFault,
    ::testing::Values(TFaultRow{"ConversionOneThread", TThread::Conversion, 100,
                                TThrown::RuntimeError, 1, "the batch stopped: the probe failed"},
                      TFaultRow{"ConversionEightThreads", TThread::Conversion, 100,
                                TThrown::RuntimeError, 8, "the batch stopped: the probe failed"},
                      TFaultRow{"ConversionFirstRow", TThread::Conversion, 2, TThrown::RuntimeError,
                                4, "the batch stopped: the probe failed"},
                      TFaultRow{"ConversionLastRow", TThread::Conversion, kRows + 1,
                                TThrown::RuntimeError, 4, "the batch stopped: the probe failed"},
                      TFaultRow{"ConversionOutOfMemory", TThread::Conversion, 150,
                                TThrown::BadAlloc, 4, "the batch stopped: std::bad_alloc"},
                      TFaultRow{"ConversionNotAnException", TThread::Conversion, 150,
                                TThrown::NotAnException, 4,
                                "the batch stopped: an unknown failure"},
                      TFaultRow{"WritingOneThread", TThread::Writing, 100, TThrown::RuntimeError, 1,
                                "the batch stopped: the probe failed"},
                      TFaultRow{"WritingEightThreads", TThread::Writing, 100, TThrown::RuntimeError,
                                8, "the batch stopped: the probe failed"},
                      TFaultRow{"WritingOutOfMemory", TThread::Writing, 100, TThrown::BadAlloc, 4,
                                "the batch stopped: std::bad_alloc"}),
    [](const ::testing::TestParamInfo<TFaultRow>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::cli
