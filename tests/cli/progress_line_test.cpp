// The batch's progress bar line: within the terminal's width, filled by the fraction read, the
// rate and the time left.
#include <gtest/gtest.h>

#include <string>

#include "batch/progress.h"

namespace humix::batch {
namespace {

struct TBarRow {
  const char* Name;
  std::uintmax_t Done;
  std::uintmax_t Total;
  std::size_t Rows;
  double Seconds;
  std::size_t Width;
  std::string Line;
};

class ProgressBar : public ::testing::TestWithParam<TBarRow> {};

TEST_P(ProgressBar, Line) {
  const TBarRow& row = GetParam();
  const std::string line = ProgressBarLine(row.Done, row.Total, row.Rows, row.Seconds, row.Width);
  EXPECT_EQ(line, row.Line);
  EXPECT_LT(line.size(), row.Width);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgressBar,
    ::testing::Values(
        TBarRow{"Start", 0, 1000, 0, 0.001, 60,
                "humix-convert: [---------------------------]   0%  0 rows/s"},
        TBarRow{"Quarter", 250, 1000, 2500, 1.0, 60,
                "humix-convert: [###----------]  25%  2500 rows/s  0:03 left"},
        TBarRow{"Done", 1000, 1000, 10000, 2.0, 60,
                "humix-convert: [#############] 100%  5000 rows/s  0:00 left"},
        TBarRow{"HoursLeft", 1, 1000, 10, 10.0, 70,
                "humix-convert: [-----------------------]   0%  1 rows/s  2:46:30 left"},
        TBarRow{"NarrowTerminalDropsTheBarAndTheTimeLeft", 500, 1000, 10, 1.0, 40,
                "humix-convert:  50%  10 rows/s"},
        TBarRow{"TooNarrowKeepsThePercentage", 500, 1000, 10, 1.0, 20, "humix-convert:  50%"},
        TBarRow{"EmptyFileIsDone", 0, 0, 0, 0.5, 40, "humix-convert: 100%  0 rows/s"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ProgressCount, Line) {
  EXPECT_EQ(ProgressCountLine(12345), "humix-convert: 12345 rows converted");
}

}  // namespace
}  // namespace humix::batch
