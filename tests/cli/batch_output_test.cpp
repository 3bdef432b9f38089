// The batch's --output file is replaced only once the batch has finished: a batch that fails or
// is ended by a signal leaves the file byte for byte as it was, and no temporary file behind
// (except after a SIGKILL, which leaves one under its own name). The new file keeps the old
// one's permissions, a symbolic link stays a link, and an input that is also the standard
// output is refused.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "converter_process.h"

namespace humix::cli {
namespace {

constexpr const char* kPrevious = "an earlier output\nthat must survive\n";
constexpr const char* kInput = "from,value,to\n1,50,3\n";
constexpr const char* kOutput = "from,value,to,result,status\n1,50,3,9.272,ok\n";

class BatchOutputFile : public ::testing::Test {
 protected:
  std::string In() const { return dir_.File("in.csv"); }
  std::string Out() const { return dir_.File("out.csv"); }

  TScratchDir dir_;
};

// A batch that stops, before its first row or part-way: the earlier file stays as it was.
struct TStoppedBatch {
  const char* Name;
  std::vector<std::string> Args;  // besides --batch, --input and --output
  std::string In;
  const char* ErrHas;
};

void PrintTo(const TStoppedBatch& row, std::ostream* out) {
  *out << row.Name;
}

class BatchStopped : public BatchOutputFile, public ::testing::WithParamInterface<TStoppedBatch> {};

TEST_P(BatchStopped, LeavesTheEarlierFileAsItWas) {
  const TStoppedBatch& row = GetParam();
  WriteWholeFile(In(), row.In);
  WriteWholeFile(Out(), kPrevious);
  std::vector<std::string> args = {"--batch", "--input", In(), "--output", Out()};
  args.insert(args.end(), row.Args.begin(), row.Args.end());
  const TProcessResult result = RunConverter(args);
  EXPECT_EQ(result.Status, 2);
  EXPECT_NE(result.Err.find(row.ErrHas), std::string::npos) << result.Err;
  EXPECT_EQ(ReadWholeFile(Out()), kPrevious);
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"in.csv", "out.csv"}));
}

std::string ManyRowsThenBadQuoting() {
  std::string text = "from,value,to\n";
  for (int n = 0; n < 5000; ++n) text += "5," + std::to_string(n % 100) + ",5\n";
  return text + "5,\"1\"x,5\n";
}

INSTANTIATE_TEST_SUITE_P(
    Stops, BatchStopped,
    ::testing::Values(
        TStoppedBatch{"MissingColumn", {}, "value\n1\n", "no column 'from'"},
        TStoppedBatch{"QuotingOnTheFirstRow", {}, "from,value,to\n1,\"5\"0,3\n", "malformed"},
        TStoppedBatch{"QuotingAfterThousandsOfRows", {}, ManyRowsThenBadQuoting(), "malformed"},
        TStoppedBatch{"NoHeader", {"--from", "5", "--to", "5"}, "", "no header"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BatchOutputFile, FinishedBatchReplacesTheFileAndKeepsItsPermissions) {
  WriteWholeFile(In(), kInput);
  WriteWholeFile(Out(), kPrevious);
  ASSERT_EQ(chmod(Out().c_str(), 0640), 0);
  const TProcessResult result = RunConverter({"--batch", "--input", In(), "--output", Out()});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(ReadWholeFile(Out()), kOutput);
  struct stat info {};
  ASSERT_EQ(stat(Out().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"in.csv", "out.csv"}));
}

// Bad rows are rows of a finished batch: the file is replaced.
TEST_F(BatchOutputFile, BatchWithBadRowsReplacesTheFile) {
  WriteWholeFile(In(), "from,value,to\n1,x,3\n");
  WriteWholeFile(Out(), kPrevious);
  const TProcessResult result = RunConverter({"--batch", "--input", In(), "--output", Out()});
  EXPECT_EQ(result.Status, 1) << result.Err;
  EXPECT_EQ(ReadWholeFile(Out()), "from,value,to,result,status\n1,x,3,,bad-row\n");
}

TEST_F(BatchOutputFile, NewFileTakesTheUmask) {
  WriteWholeFile(In(), kInput);
  const mode_t mask = umask(0);
  umask(mask);
  const TProcessResult result = RunConverter({"--batch", "--input", In(), "--output", Out()});
  EXPECT_EQ(result.Status, 0) << result.Err;
  struct stat info {};
  ASSERT_EQ(stat(Out().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
}

TEST_F(BatchOutputFile, SymbolicLinkStaysALink) {
  WriteWholeFile(In(), kInput);
  WriteWholeFile(dir_.File("real.csv"), kPrevious);
  ASSERT_EQ(symlink("real.csv", Out().c_str()), 0);
  const TProcessResult result = RunConverter({"--batch", "--input", In(), "--output", Out()});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_TRUE(std::filesystem::is_symlink(Out()));
  EXPECT_EQ(ReadWholeFile(dir_.File("real.csv")), kOutput);
}

// An input that is also the standard output would read its own rows for ever: --input F with
// the standard output appended to F, or F as both standard input and output.
TEST_F(BatchOutputFile, InputThatIsTheStandardOutputIsRefused) {
  for (const bool standardInput : {false, true}) {
    WriteWholeFile(In(), kInput);
    const int in = open(standardInput ? In().c_str() : "/dev/null", O_RDONLY);
    const int out = open(In().c_str(), O_WRONLY | O_APPEND);
    const int err = open(dir_.File("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(out, 0);
    std::vector<std::string> args = {"--batch"};
    if (!standardInput) args.insert(args.end(), {"--input", In()});
    const int status = WaitForProcess(StartConverter(args, in, out, err));
    for (int fd : {in, out, err}) close(fd);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << standardInput;
    EXPECT_EQ(ReadWholeFile(In()), kInput) << standardInput;
    EXPECT_NE(ReadWholeFile(dir_.File("err")).find("is the standard output"), std::string::npos);
  }
}

// A batch ended by a signal part-way: the input comes through a named pipe that the test holds
// open, so the batch waits for more rows after those written so far, whatever the machine's
// speed; the signal comes once the temporary file has received rows.
class BatchSignalled : public BatchOutputFile, public ::testing::WithParamInterface<int> {};

TEST_P(BatchSignalled, LeavesTheEarlierFileAsItWas) {
  const int signal = GetParam();
  const std::string pipe = dir_.File("in.pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  WriteWholeFile(Out(), kPrevious);
  const int in = open("/dev/null", O_RDONLY);
  const int out = open(dir_.File("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = open(dir_.File("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = StartConverter(
      {"--batch", "--jobs", "2", "--from", "5", "--to", "5", "--input", pipe, "--output", Out()},
      in, out, err);
  const int writer = open(pipe.c_str(), O_WRONLY);  // waits for the converter to open it
  ASSERT_GE(writer, 0);
  // Several blocks of input (64 KiB each) and hand-overs of rows (1024 rows each), so that
  // rows reach the temporary file.
  std::string rows = "value\n";
  for (int n = 0; n < 60000; ++n) rows += std::to_string(n % 100) + "\n";
  ASSERT_EQ(write(writer, rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
  auto temporaryWithRows = [&] {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("out.csv.humix-convert-", 0) == 0 && entry.file_size() > 0) return true;
    }
    return false;
  };
  // Also done when the file itself was written to: a batch that wrote the rows into it directly.
  while (!temporaryWithRows() && ReadWholeFile(Out()) == kPrevious) usleep(1000);
  ASSERT_EQ(kill(pid, signal), 0);
  const int status = WaitForProcess(pid);
  close(writer);
  close(in);
  close(out);
  close(err);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), signal);
  EXPECT_EQ(ReadWholeFile(Out()), kPrevious);
  std::vector<std::string> left;
  for (const std::string& name : dir_.Names()) {
    if (name != "in.pipe" && name != "out.csv" && name != "stdout" && name != "stderr") {
      left.push_back(name);
    }
  }
  if (signal == SIGKILL) {
    // Nothing can remove it; it is named after the output and never is the output.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind("out.csv.humix-convert-", 0), 0u) << left[0];
    EXPECT_EQ(left[0].substr(left[0].size() - 4), ".tmp") << left[0];
  } else {
    EXPECT_TRUE(left.empty()) << left.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, BatchSignalled,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace humix::cli
