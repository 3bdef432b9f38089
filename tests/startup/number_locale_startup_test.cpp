// The programs on a system that cannot create the "C" locale in which numbers are read: each
// stops at start-up with the system's reason on standard error and a failing exit status, and
// writes nothing to standard output. newlocale is made to fail by a preloaded library.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace humix::support {
namespace {

struct TRun {
  int Status = -1;  // the exit status; -1 when the process did not exit normally
  std::string Out;
  std::string Err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs program with args and the failing newlocale preloaded; standard output and error go to
// files, so that nothing can block on a full pipe.
TRun RunWithoutLocale(const std::string& program, const std::vector<std::string>& args) {
  // Files of this process's own: the rows run in parallel.
  const std::string stem = ::testing::TempDir() + "/startup_" + std::to_string(::getpid());
  const std::string outPath = stem + "_out";
  const std::string errPath = stem + "_err";
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
    ::setenv("LD_PRELOAD", HUMIX_FAILING_NEWLOCALE_PATH, 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A sanitizer's runtime would refuse to follow the preloaded library.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(),
             1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  TRun run;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return run;
  if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  run.Out = ReadFile(outPath);
  run.Err = ReadFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
}

struct TStartupRow {
  const char* Name;
  std::string Program;
  std::vector<std::string> Args;
  int Status;
  std::string Err;  // the whole of standard error
};

void PrintTo(const TStartupRow& row, std::ostream* out) {
  *out << row.Name;
}

class StartupWithoutNumberLocale : public ::testing::TestWithParam<TStartupRow> {};

TEST_P(StartupWithoutNumberLocale, StopsWithTheReason) {
  const TStartupRow& row = GetParam();
  const TRun run = RunWithoutLocale(row.Program, row.Args);
  EXPECT_EQ(run.Status, row.Status);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, row.Err);
}

const std::string kReason =
    "cannot create the \"C\" locale for reading numbers: " + std::string(std::strerror(ENOMEM)) +
    "\n";

std::vector<TStartupRow> StartupRows() {
  std::vector<TStartupRow> rows{
      {"ConverterSingle",
       HUMIX_CONVERT_PATH,
       {"--from", "rh-water", "--value", "50", "--to", "dew-point"},
       2,
       "humix-convert: " + kReason},
      // Refused before the command line is read: even help is not given.
      {"ConverterHelp", HUMIX_CONVERT_PATH, {"--help"}, 2, "humix-convert: " + kReason},
  };
#ifdef HUMIX_WINDOW_PATH
  rows.push_back({"Window", HUMIX_WINDOW_PATH, {}, 1, "humix: " + kReason});
#endif
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Programs, StartupWithoutNumberLocale, ::testing::ValuesIn(StartupRows()),
                         [](const ::testing::TestParamInfo<TStartupRow>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace humix::support
