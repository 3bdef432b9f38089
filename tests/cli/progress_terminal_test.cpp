// humix-convert --batch with standard error on a pseudo-terminal: a redrawn bar for a regular
// input file, a count of rows for a pipe; and nothing on standard error that is a file.
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter_process.h"

#ifndef HUMIX_CONVERT_PATH
#error "HUMIX_CONVERT_PATH must name the converter binary"
#endif

namespace humix::cli {
namespace {

constexpr unsigned short kColumns = 80;  // the pseudo-terminal's width

struct TTerminalRun {
  int Status = -1;
  std::string Terminal;  // what the converter wrote to the terminal (standard error)
  double Seconds = 0;    // wall time of the run
};

// Runs the converter with standard error on a pseudo-terminal kColumns wide, standard output to
// outPath, and standard input from inPath, or from a pipe fed with pipeInput when inPath is
// empty.
TTerminalRun RunOnTerminal(const std::vector<std::string>& args, const std::string& inPath,
                           const std::string& outPath, const std::string& pipeInput = "") {
  int pipeEnds[2] = {-1, -1};
  if (inPath.empty() && pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  struct winsize size {};
  size.ws_col = kColumns;
  size.ws_row = 24;
  int master = -1;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) {  // the child: standard error stays on the terminal
    int in = inPath.empty() ? pipeEnds[0] : open(inPath.c_str(), O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0) _exit(127);
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    std::vector<std::string> argv = {HUMIX_CONVERT_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (auto& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    execv(HUMIX_CONVERT_PATH, pointers.data());
    _exit(127);
  }
  if (pipeEnds[0] >= 0) {
    close(pipeEnds[0]);
    // Small enough for the pipe's buffer, so that writing never waits for the child.
    if (write(pipeEnds[1], pipeInput.data(), pipeInput.size()) !=
        static_cast<ssize_t>(pipeInput.size())) {
      throw std::runtime_error("cannot feed the pipe");
    }
    close(pipeEnds[1]);
  }
  TTerminalRun run;
  char buffer[4096];
  for (;;) {  // until the child's end closes the terminal (EIO)
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n > 0) {
      run.Terminal.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  close(master);
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.Status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return run;
}

// The pieces of the terminal's text between carriage returns and line ends, without the
// "clear to the end of the line" sequence: what each redraw left on the line.
std::vector<std::string> Redraws(const std::string& terminal) {
  std::vector<std::string> pieces;
  std::string piece;
  for (std::size_t i = 0; i < terminal.size(); ++i) {
    if (terminal.compare(i, 3, "\033[K") == 0) {
      i += 2;
    } else if (terminal[i] == '\r' || terminal[i] == '\n') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += terminal[i];
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

std::string Rows(std::size_t count) {
  std::string text = "value,t-in\n";
  for (std::size_t i = 0; i < count; ++i) {
    text +=
        std::to_string(10 + i % 80) + "," + std::to_string(static_cast<int>(i % 50) - 10) + "\n";
  }
  return text;
}

const std::vector<std::string> kArgs = {
    "--batch", "--from",  "rh", "--to",        "dew-point", "--t-out",      "20",  "--p-in",
    "1",       "--p-out", "1",  "--p-in-unit", "atm",       "--p-out-unit", "atm", "--formula",
    "wmo",     "--jobs",  "2"};

class ProgressOnTerminal : public ::testing::Test {
 protected:
  TScratchDir dir_;
};

TEST_F(ProgressOnTerminal, BarForARegularFile) {
  const std::size_t rows = 20000;
  WriteWholeFile(dir_.File("in.csv"), Rows(rows));
  std::vector<std::string> args = kArgs;
  args.insert(args.end(), {"--input", dir_.File("in.csv")});
  const TTerminalRun run = RunOnTerminal(args, dir_.File("in.csv"), dir_.File("out.csv"));
  ASSERT_EQ(run.Status, 0) << run.Terminal;
  const std::vector<std::string> redraws = Redraws(run.Terminal);
  ASSERT_GE(redraws.size(), 2u) << run.Terminal;
  for (std::size_t i = 0; i + 1 < redraws.size(); ++i) {
    const std::string& bar = redraws[i];
    EXPECT_EQ(bar.rfind("humix-convert: [", 0), 0u) << bar;
    EXPECT_NE(bar.find("%"), std::string::npos) << bar;
    EXPECT_NE(bar.find(" rows/s"), std::string::npos) << bar;
    EXPECT_NE(bar.find(" left"), std::string::npos) << bar;
    EXPECT_LT(bar.size(), kColumns) << "the bar would wrap: " << bar;
  }
  // At most a few redraws a second (one at once, then one per interval), then the closing line.
  EXPECT_LE(redraws.size() - 1, 2 + static_cast<std::size_t>(run.Seconds / 0.25)) << run.Terminal;
  EXPECT_EQ(
      redraws.back().rfind("humix-convert: " + std::to_string(rows) + " rows converted in ", 0), 0u)
      << redraws.back();
  EXPECT_EQ(run.Terminal.substr(run.Terminal.size() - 2), "\r\n");
  const std::string out = ReadWholeFile(dir_.File("out.csv"));
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), static_cast<std::ptrdiff_t>(rows + 1));
}

TEST_F(ProgressOnTerminal, CountForAPipe) {
  const TTerminalRun run = RunOnTerminal(kArgs, "", dir_.File("out.csv"), Rows(3000));
  ASSERT_EQ(run.Status, 0) << run.Terminal;
  const std::vector<std::string> redraws = Redraws(run.Terminal);
  ASSERT_FALSE(redraws.empty());
  for (const std::string& count : redraws) {
    EXPECT_EQ(count.find('['), std::string::npos) << "a bar for a pipe: " << count;
    EXPECT_NE(count.find(" rows converted"), std::string::npos) << count;
  }
  EXPECT_EQ(redraws.back(), "humix-convert: 3000 rows converted");
}

TEST_F(ProgressOnTerminal, MessagesClearTheLine) {
  // The first chunk of rows draws the bar; a bad row far behind it clears the line.
  WriteWholeFile(dir_.File("in.csv"), Rows(2000) + "x,1\n");
  std::vector<std::string> args = kArgs;
  args.insert(args.end(), {"--input", dir_.File("in.csv")});
  const TTerminalRun run = RunOnTerminal(args, dir_.File("in.csv"), dir_.File("out.csv"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Terminal.find("\r\033[Khumix-convert: line 2002, column value"), std::string::npos)
      << run.Terminal;
}

TEST(ProgressOffTerminal, NothingOnAFile) {
  const TProcessResult result = RunConverter(kArgs, Rows(3000));
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Err, "");
}

}  // namespace
}  // namespace humix::cli
