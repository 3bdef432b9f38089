// The end of the converter's output: a write that failed is an error, also one that failed
// before the final flush, as on a line-buffered terminal.
#include "cli/standard_output.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/batch.h"
#include "cli/single_conversion.h"
#include "temporary_stream.h"

namespace humix::cli {
namespace {

struct TOutputRow {
  const char* Name;
  const char* Device;  // nullptr: a temporary file, which takes every write
  int Buffering;       // _IOFBF, _IOLBF (a terminal's) or _IONBF
  int Status;          // of the conversion
  int Expected;
  const char* Err;  // what standard error holds after
};

void PrintTo(const TOutputRow& row, std::ostream* out) {
  *out << row.Name;
}

class FinishOutputOf : public ::testing::TestWithParam<TOutputRow> {};

// A single conversion writes its result, then the output is finished.
TEST_P(FinishOutputOf, ReportsEveryFailedWrite) {
  const TOutputRow& row = GetParam();
  if (row.Device != nullptr && access(row.Device, W_OK) != 0) GTEST_SKIP() << "no " << row.Device;
  test::TTemporaryStream out(row.Device != nullptr ? std::fopen(row.Device, "w") : std::tmpfile());
  test::TTemporaryStream err;
  ASSERT_NE(out.Get(), nullptr);
  ASSERT_NE(err.Get(), nullptr);
  ASSERT_EQ(std::setvbuf(out.Get(), nullptr, row.Buffering, BUFSIZ), 0);
  std::array<std::optional<std::string>, conversion::kFieldCount> options;
  options[static_cast<std::size_t>(conversion::TField::From)] = "5";
  options[static_cast<std::size_t>(conversion::TField::Value)] = "1";
  options[static_cast<std::size_t>(conversion::TField::To)] = "5";
  ASSERT_EQ(RunSingleConversion(options, '.', out.Get(), err.Get()), kExitOk);
  EXPECT_EQ(FinishOutput(out.Get(), row.Status, err.Get()), row.Expected);
  EXPECT_EQ(err.Text(), row.Err);
  if (row.Device == nullptr) {
    EXPECT_EQ(out.Text(), "1\n");
  }
}

constexpr const char* kCannotWrite = "humix-convert: cannot write the output\n";

INSTANTIATE_TEST_SUITE_P(
    Streams, FinishOutputOf,
    ::testing::Values(
        TOutputRow{"FileFullyBuffered", nullptr, _IOFBF, kExitOk, kExitOk, ""},
        TOutputRow{"FileLineBuffered", nullptr, _IOLBF, kExitOk, kExitOk, ""},
        TOutputRow{"StatusOfABadRowKept", nullptr, _IOLBF, kExitFailed, kExitFailed, ""},
        TOutputRow{"FullDeviceFullyBuffered", "/dev/full", _IOFBF, kExitOk, kExitUsage,
                   kCannotWrite},
        // The line has failed before the flush, which finds nothing left to write.
        TOutputRow{"FullDeviceLineBufferedAsATerminal", "/dev/full", _IOLBF, kExitOk, kExitUsage,
                   kCannotWrite},
        TOutputRow{"FullDeviceUnbuffered", "/dev/full", _IONBF, kExitOk, kExitUsage, kCannotWrite},
        TOutputRow{"FullDeviceAfterABadRow", "/dev/full", _IOLBF, kExitFailed, kExitUsage,
                   kCannotWrite},
        // Said once already: no second message.
        TOutputRow{"UsageErrorSaidOnce", "/dev/full", _IOLBF, kExitUsage, kExitUsage, ""}),
    [](const ::testing::TestParamInfo<TOutputRow>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::cli
