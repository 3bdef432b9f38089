// Loading and saving the formula choice against real files, each test in a fresh temporary
// current directory.
//
// Root ignores permission bits, so the cases that need a file or folder the program may not
// read or write run in a child process: one that gives up root (user and group "nobody") for
// the permission-bit cases, one in a private mount namespace with the test folder bind-mounted
// read-only for a really read-only file system. Where the system refuses either, the case is
// skipped and says why. The child reports the state and the radio buttons as text; the file is
// examined by the test process itself.
#include "settings/formula_settings.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/support/read_only_mount.h"

namespace humix::settings {
namespace {

namespace fs = std::filesystem;

// The radio buttons, recording every change in order ("Wmo+" checks WmoRadio, "Wmo-" clears it).
class TRecordingRadios final : public IFormulaRadios {
 public:
  TRecordingRadios(bool wmo, bool goffGratch) : Wmo(wmo), GoffGratch(goffGratch) {}
  bool IsWmoChecked() const override { return Wmo; }
  void SetWmoChecked(bool checked) override { Record(checked ? "Wmo+" : "Wmo-", Wmo, checked); }
  void SetGoffGratchChecked(bool checked) override {
    Record(checked ? "GoffGratch+" : "GoffGratch-", GoffGratch, checked);
  }

  bool Wmo;
  bool GoffGratch;
  std::string Calls;

 private:
  void Record(const char* call, bool& radio, bool checked) {
    Calls += Calls.empty() ? call : std::string(" ") + call;
    radio = checked;
  }
};

std::string Describe(const calc::TCalcState& state, const TRecordingRadios& radios) {
  return "Formula " + std::to_string(state.Formula) + ", WmoRadio " + (radios.Wmo ? "on" : "off") +
         ", GoffGratchRadio " + (radios.GoffGratch ? "on" : "off") + ", calls [" + radios.Calls +
         "]";
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Hex(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned char>(c));
    text += text.empty() ? byte : std::string(" ") + byte;
  }
  return text;
}

// What stands in the current directory under the settings file's name, the file's bytes in hex.
std::string DescribeSettingsFile() {
  struct stat info {};
  if (::lstat(kSettingsFileName, &info) != 0) return "nothing";
  if (S_ISDIR(info.st_mode)) return fs::is_empty(kSettingsFileName) ? "empty folder" : "folder";
  if (S_ISFIFO(info.st_mode)) return "named pipe";
  if (S_ISLNK(info.st_mode)) return "link";
  return "file [" + Hex(ReadBytes(kSettingsFileName)) + "]";
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void ChangeMode(const char* path, mode_t mode) {
  ASSERT_EQ(::chmod(path, mode), 0) << path;
}

// How a case runs.
enum class TProcess {
  Same,           // in the test process itself
  Unprivileged,   // in a child that is not root, so permission bits apply
  ReadOnlyMount,  // in a child that sees the current directory as a read-only file system
};

// User and group "nobody".
constexpr uid_t kNobodyUser = 65534;
constexpr gid_t kNobodyGroup = 65534;

std::string Failure(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Makes the child what the case needs; the empty text on success, otherwise why not.
std::string PrepareChild(TProcess process) {
  if (process == TProcess::Unprivileged && ::geteuid() == 0) {
    if (::setgroups(0, nullptr) != 0) return Failure("setgroups");
    if (::setgid(kNobodyGroup) != 0) return Failure("setgid nobody");
    if (::setuid(kNobodyUser) != 0) return Failure("setuid nobody");
  }
  if (process == TProcess::ReadOnlyMount) {
    const std::string here = fs::current_path().string();
    if (std::string failure = support::MountReadOnly(here); !failure.empty()) return failure;
    // The old working directory lies below the new mount; enter the read-only view of it.
    if (::chdir(here.c_str()) != 0) return Failure("chdir into the read-only mount");
  }
  return "";
}

// The body's text; Skipped with the reason when the system cannot give the child it needs.
struct TRun {
  bool Skipped = false;
  std::string Text;
};

TRun RunAs(TProcess process, const std::function<std::string()>& body) {
  if (process == TProcess::Same) return TRun{false, body()};
  int channel[2];
  if (::pipe(channel) != 0) return TRun{true, Failure("pipe")};
  const pid_t child = ::fork();
  if (child < 0) return TRun{true, Failure("fork")};
  if (child == 0) {
    ::close(channel[0]);
    const std::string failure = PrepareChild(process);
    const std::string report = failure.empty() ? "ran:" + body() : "skip:" + failure;
    const char* next = report.data();
    std::size_t left = report.size();
    while (left > 0) {
      const ssize_t count = ::write(channel[1], next, left);
      if (count <= 0) break;
      next += count;
      left -= static_cast<std::size_t>(count);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string report;
  char chunk[256];
  ssize_t count;
  while ((count = ::read(channel[0], chunk, sizeof chunk)) > 0)
    report.append(chunk, static_cast<std::size_t>(count));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return TRun{false, "child failed"};
  if (report.rfind("skip:", 0) == 0) return TRun{true, report.substr(5)};
  if (report.rfind("ran:", 0) == 0) return TRun{false, report.substr(4)};
  return TRun{false, "child reported nothing"};
}

// A fresh empty current directory per test, open to every user; the previous one afterwards.
class SettingsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "humix-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    folder_ = pattern;
    ChangeMode(folder_.c_str(), 0755);
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
  }

  fs::path previous_;
  fs::path folder_;
};

// The byte that ends a text file wherever it stands.
const std::string kEndMark = "\x1A";

// --- LoadSettings ---------------------------------------------------------------------------

// What stands under the settings file's name before the load.
enum class TEntry {
  Nothing,
  File,
  UnreadableFile,
  Folder,
  NamedPipe,
  LinkToFile,
  LinkToFolder,
  DanglingLink
};

struct TLoadRow {
  const char* Name;
  TEntry Entry;
  std::string Bytes;  // of the file, or of the file a link points to
  calc::TFormulaChoice Formula;
};

void PrintTo(const TLoadRow& row, std::ostream* out) {
  *out << row.Name;
}

TLoadRow File(const char* name, std::string bytes, calc::TFormulaChoice formula) {
  return TLoadRow{name, TEntry::File, std::move(bytes), formula};
}

void Create(const TLoadRow& row) {
  switch (row.Entry) {
    case TEntry::Nothing:
      break;
    case TEntry::File:
      WriteFile(kSettingsFileName, row.Bytes);
      break;
    case TEntry::UnreadableFile:
      WriteFile(kSettingsFileName, row.Bytes);
      ChangeMode(kSettingsFileName, 0);
      break;
    case TEntry::Folder:
      fs::create_directory(kSettingsFileName);
      break;
    case TEntry::NamedPipe:
      ASSERT_EQ(::mkfifo(kSettingsFileName, 0666), 0) << std::strerror(errno);
      break;
    case TEntry::LinkToFile:
      WriteFile("elsewhere.ini", row.Bytes);
      fs::create_symlink("elsewhere.ini", kSettingsFileName);
      break;
    case TEntry::LinkToFolder:
      fs::create_directory("elsewhere");
      fs::create_symlink("elsewhere", kSettingsFileName);
      break;
    case TEntry::DanglingLink:
      fs::create_symlink("missing.ini", kSettingsFileName);
      break;
  }
}

class LoadSettingsFrom : public SettingsFolder, public ::testing::WithParamInterface<TLoadRow> {};

// The state starts at a value that is neither choice and both radio buttons checked, so that a
// load that skips a step shows. The load checks one button, then clears the other, and leaves
// whatever stands under the file's name as it was.
TEST_P(LoadSettingsFrom, SetsTheChoiceAndTheRadios) {
  const TLoadRow& row = GetParam();
  Create(row);
  const std::string before = DescribeSettingsFile();
  const TRun run =
      RunAs(row.Entry == TEntry::UnreadableFile ? TProcess::Unprivileged : TProcess::Same, [] {
        calc::TCalcState state;
        state.Formula = 7;
        TRecordingRadios radios(true, true);
        LoadSettings(state, radios);
        return Describe(state, radios);
      });
  if (run.Skipped) GTEST_SKIP() << run.Text;
  const bool wmo = row.Formula == calc::kFormulaWmo;
  calc::TCalcState expectedState;
  expectedState.Formula = row.Formula;
  TRecordingRadios expectedRadios(wmo, !wmo);
  expectedRadios.Calls = wmo ? "Wmo+ GoffGratch-" : "GoffGratch+ Wmo-";
  EXPECT_EQ(run.Text, Describe(expectedState, expectedRadios));
  EXPECT_EQ(DescribeSettingsFile(), before) << "the load wrote";
}

// Blanks in front of "256" so that the word crosses the boundary of a read of size chunk.
std::string AcrossAChunkBoundary(std::size_t chunk, std::size_t digitsBefore) {
  return std::string(chunk - digitsBefore, ' ') + "256";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LoadSettingsFrom,
    ::testing::Values(
        TLoadRow{"NoFileGivesGoffGratch", TEntry::Nothing, "", calc::kFormulaGoffGratch},
        File("ZeroAsWritten", "0\r\n", calc::kFormulaWmo),
        File("OneAsWritten", "1\r\n", calc::kFormulaGoffGratch),
        File("BlankLinesBeforeTheNumber", "\r\n\r\n  1", calc::kFormulaGoffGratch),
        File("FirstWordOne", "1 0", calc::kFormulaGoffGratch),
        File("FirstWordZero", "0 1", calc::kFormulaWmo), File("EmptyFile", "", calc::kFormulaWmo),
        File("BlanksOnly", "  \r\n\t\r\n", calc::kFormulaWmo),
        File("EndMarkBeforeTheWord", kEndMark + "1\r\n", calc::kFormulaWmo),
        File("NulBytesBeforeTheWord", std::string(3, '\0') + "1", calc::kFormulaGoffGratch),
        File("LowByteOf256", "256", calc::kFormulaWmo),
        File("LowByteOf257", "257", calc::kFormulaGoffGratch),
        File("LowByteOfMinus256", "-256", calc::kFormulaWmo),
        File("LowByteOfTheSmallest", "-2147483648", calc::kFormulaWmo),
        File("HexOne", "$1", calc::kFormulaGoffGratch), File("MinusZero", "-0", calc::kFormulaWmo),
        File("FortyByteWordCut", std::string(39, '0') + "1", calc::kFormulaWmo),
        // Neither 0 nor 1 in the low 8 bits: stored as Goff-Gratch, the radio button shown.
        File("Two", "2", calc::kFormulaGoffGratch),
        File("MinusOne", "-1", calc::kFormulaGoffGratch),
        File("LowByte255", "511", calc::kFormulaGoffGratch),
        File("HexTopBitSet", "$FFFFFF02", calc::kFormulaGoffGratch),
        // A first word that does not convert: WMO, like every other failed read.
        File("Letters", "abc\r\n", calc::kFormulaWmo),
        File("DecimalPoint", "1.5", calc::kFormulaWmo),
        File("DecimalOverflow", "2147483649", calc::kFormulaWmo),
        File("NinthHexDigit", "$100000001", calc::kFormulaWmo),
        File("SignAlone", "+", calc::kFormulaWmo), File("PrefixAlone", "0x", calc::kFormulaWmo),
        File("KeyValueForm", "Formula=1", calc::kFormulaWmo),
        // Words and end marks beyond the first read of the file.
        File("WordAcross4096", AcrossAChunkBoundary(4096, 1), calc::kFormulaWmo),
        File("WordAcross4096Later", AcrossAChunkBoundary(4096, 2), calc::kFormulaWmo),
        File("WordAcross65536", AcrossAChunkBoundary(65536, 1), calc::kFormulaWmo),
        File("WordAfterAMegabyteOfBlanks", std::string(1 << 20, '\n') + "257",
             calc::kFormulaGoffGratch),
        File("LongWordCutAcross4096", std::string(4096 - 20, ' ') + std::string(39, '0') + "1",
             calc::kFormulaWmo),
        File("EndMarkAfterManyBlanks", std::string(5000, ' ') + kEndMark + "1", calc::kFormulaWmo),
        // Not a regular file.
        TLoadRow{"FolderCountsAsNoFile", TEntry::Folder, "", calc::kFormulaGoffGratch},
        TLoadRow{"NamedPipeCountsAsNoFile", TEntry::NamedPipe, "", calc::kFormulaGoffGratch},
        TLoadRow{"LinkToAFileIsThatFile", TEntry::LinkToFile, "0\r\n", calc::kFormulaWmo},
        TLoadRow{"LinkToAFolderCountsAsNoFile", TEntry::LinkToFolder, "", calc::kFormulaGoffGratch},
        TLoadRow{"DanglingLinkCountsAsNoFile", TEntry::DanglingLink, "", calc::kFormulaGoffGratch},
        // "1" in it: a load that read it anyway would give Goff-Gratch.
        TLoadRow{"UnreadableFileGivesWmo", TEntry::UnreadableFile, "1\r\n", calc::kFormulaWmo}),
    [](const ::testing::TestParamInfo<TLoadRow>& info) { return std::string(info.param.Name); });

// --- SaveSettings ---------------------------------------------------------------------------

struct TSaveRow {
  const char* Name;
  bool Wmo;         // WmoRadio checked
  bool GoffGratch;  // GoffGratchRadio checked
  bool FileBefore;
  std::string BytesBefore;
  calc::TFormulaChoice Formula;
};

void PrintTo(const TSaveRow& row, std::ostream* out) {
  *out << row.Name;
}

class SaveSettingsTo : public SettingsFolder, public ::testing::WithParamInterface<TSaveRow> {};

// The file is exactly the digit and CR LF, whatever it held; the radios are only read; the
// next load gives the same choice.
TEST_P(SaveSettingsTo, WritesTheChoiceOfWmoRadio) {
  const TSaveRow& row = GetParam();
  struct stat before {};
  if (row.FileBefore) {
    WriteFile(kSettingsFileName, row.BytesBefore);
    ASSERT_EQ(::stat(kSettingsFileName, &before), 0);
  }
  calc::TCalcState state;
  state.Formula = 7;
  TRecordingRadios radios(row.Wmo, row.GoffGratch);
  SaveSettings(state, radios);
  EXPECT_EQ(state.Formula, row.Formula);
  EXPECT_EQ(radios.Wmo, row.Wmo);
  EXPECT_EQ(radios.GoffGratch, row.GoffGratch);
  EXPECT_EQ(radios.Calls, "") << "the save changed a radio button";
  EXPECT_EQ(DescribeSettingsFile(),
            row.Formula == calc::kFormulaWmo ? "file [30 0D 0A]" : "file [31 0D 0A]");
  if (row.FileBefore) {
    // Written in place: the same file, not a new one renamed over it.
    struct stat after {};
    ASSERT_EQ(::stat(kSettingsFileName, &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  }

  calc::TCalcState restarted;
  TRecordingRadios fresh(false, false);
  LoadSettings(restarted, fresh);
  EXPECT_EQ(restarted.Formula, row.Formula) << "after a restart";
}

INSTANTIATE_TEST_SUITE_P(
    Radios, SaveSettingsTo,
    ::testing::Values(
        TSaveRow{"WmoWithoutAFile", true, false, false, "", calc::kFormulaWmo},
        TSaveRow{"GoffGratchWithoutAFile", false, true, false, "", calc::kFormulaGoffGratch},
        // GoffGratchRadio is never consulted.
        TSaveRow{"NeitherChecked", false, false, false, "", calc::kFormulaGoffGratch},
        TSaveRow{"BothChecked", true, true, false, "", calc::kFormulaWmo},
        TSaveRow{"SameChoiceAgain", false, true, true, "1\r\n", calc::kFormulaGoffGratch},
        TSaveRow{"ChangedChoice", true, false, true, "1\r\n", calc::kFormulaWmo},
        TSaveRow{"LongerFileTruncated", false, true, true, "0\r\n" + std::string(100, '9') + "\r\n",
                 calc::kFormulaGoffGratch},
        TSaveRow{"EmptyFileFilled", true, false, true, "", calc::kFormulaWmo}),
    [](const ::testing::TestParamInfo<TSaveRow>& info) { return std::string(info.param.Name); });

// A save that stops at its first write that would grow the file, as on a full disk (the write
// fails) or in a crash there (the process is killed): the file still holds a choice, the old one
// or the new one, never nothing. A file size limit makes the fault: a write beyond it fails, or
// kills the process with SIGXFSZ when that signal is not ignored; cutting a file is allowed.
struct TInterruptedSaveRow {
  const char* Name;
  std::string BytesBefore;
  rlim_t SizeLimit;  // bytes
  bool Killed;       // SIGXFSZ kills the process at the write, else the write fails
  std::string BytesAfter;
};

void PrintTo(const TInterruptedSaveRow& row, std::ostream* out) {
  *out << row.Name;
}

class SaveSettingsInterrupted : public SettingsFolder,
                                public ::testing::WithParamInterface<TInterruptedSaveRow> {};

// The click on WmoRadio with Goff-Gratch ("1") in the file before.
TEST_P(SaveSettingsInterrupted, LeavesTheOldOrTheNewChoice) {
  const TInterruptedSaveRow& row = GetParam();
  WriteFile(kSettingsFileName, row.BytesBefore);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << std::strerror(errno);
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = row.SizeLimit;
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(3);
    std::signal(SIGXFSZ, row.Killed ? SIG_DFL : SIG_IGN);
    calc::TCalcState state;
    TRecordingRadios radios(true, false);
    SaveSettings(state, radios);
    ::_exit(state.Formula == calc::kFormulaWmo ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (row.Killed) {
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
        << "the save was not stopped at a write";
  } else {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  EXPECT_EQ(DescribeSettingsFile(), "file [" + Hex(row.BytesAfter) + "]");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveSettingsInterrupted,
    ::testing::Values(
        TInterruptedSaveRow{"FullDiskKeepsTheOldChoice", "1\r\n", 0, false, "1\r\n"},
        TInterruptedSaveRow{"CrashAtTheWriteKeepsTheOldChoice", "1\r\n", 0, true, "1\r\n"},
        TInterruptedSaveRow{"CrashKeepsALongerFileWhole", "  1 and more\r\n", 0, true,
                            "  1 and more\r\n"},
        // The digit went over the old one; its line end did not, the old one stays.
        TInterruptedSaveRow{"OnlyTheDigitWrittenGivesTheNewChoice", "1\r\n", 1, false, "0\r\n"},
        TInterruptedSaveRow{"CrashAfterTheDigitGivesTheNewChoice", "1\r\n", 1, true, "0\r\n"}),
    [](const ::testing::TestParamInfo<TInterruptedSaveRow>& info) {
      return std::string(info.param.Name);
    });

// A save that cannot write: the file stays as it was, and the state and the radios hold the
// new choice (Goff-Gratch, from WMO at load), with no word said.
struct TSaveFailureRow {
  const char* Name;
  TProcess Process;
  void (*Prepare)();  // makes the fault, in the test process, before the save
};

void PrintTo(const TSaveFailureRow& row, std::ostream* out) {
  *out << row.Name;
}

class SaveSettingsCannotWrite : public SettingsFolder,
                                public ::testing::WithParamInterface<TSaveFailureRow> {};

TEST_P(SaveSettingsCannotWrite, KeepsTheFileAndTheNewChoice) {
  const TSaveFailureRow& row = GetParam();
  row.Prepare();
  const std::string before = DescribeSettingsFile();
  const TRun run = RunAs(row.Process, [] {
    calc::TCalcState state;
    state.Formula = calc::kFormulaWmo;
    TRecordingRadios radios(false, true);  // the click on GoffGratchRadio
    SaveSettings(state, radios);
    return Describe(state, radios);
  });
  if (run.Skipped) GTEST_SKIP() << run.Text;
  calc::TCalcState expectedState;
  expectedState.Formula = calc::kFormulaGoffGratch;
  EXPECT_EQ(run.Text, Describe(expectedState, TRecordingRadios(false, true)));
  EXPECT_EQ(DescribeSettingsFile(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveSettingsCannotWrite,
    ::testing::Values(
        TSaveFailureRow{"FolderOfThatName", TProcess::Same,
                        [] { fs::create_directory(kSettingsFileName); }},
        TSaveFailureRow{"NamedPipeOfThatName", TProcess::Same,
                        [] { ASSERT_EQ(::mkfifo(kSettingsFileName, 0666), 0); }},
        // A current directory that was deleted: nothing can be created in it, not even by root.
        TSaveFailureRow{"CurrentFolderDeleted", TProcess::Same,
                        [] {
                          fs::create_directory("gone");
                          fs::current_path("gone");
                          fs::remove("../gone");
                        }},
        // The folder open to everyone, so that only the file's own bits forbid the write.
        TSaveFailureRow{"ReadOnlyFileByPermission", TProcess::Unprivileged,
                        [] {
                          ChangeMode(".", 0777);
                          WriteFile(kSettingsFileName, "0\r\n");
                          ChangeMode(kSettingsFileName, 0444);
                        }},
        TSaveFailureRow{"ReadOnlyFolderByPermission", TProcess::Unprivileged,
                        [] { ChangeMode(".", 0555); }},
        TSaveFailureRow{"ReadOnlyFileSystem", TProcess::ReadOnlyMount,
                        [] { WriteFile(kSettingsFileName, "0\r\n"); }}),
    [](const ::testing::TestParamInfo<TSaveFailureRow>& info) {
      return std::string(info.param.Name);
    });

// A read-only file holding "0": WMO at start; a click on GoffGratchRadio switches the formula
// for this run, but the file still says WMO for the next.
// A sparse file of 5 GiB of NUL bytes with a "1" at its end: only its first kSettingsReadLimit
// bytes are read, so the start-up does not read gigabytes of blanks, and the "1" beyond them
// counts as text after the end: no word, WMO.
TEST_F(SettingsFolder, SparseFileOfGibibytesIsReadOnlyAtItsStart) {
  constexpr off_t kSize = off_t{5} << 30;
  {
    const int fd = ::open(kSettingsFileName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const bool made = ::ftruncate(fd, kSize) == 0 && ::pwrite(fd, "1", 1, kSize) == 1;
    ::close(fd);
    ASSERT_TRUE(made) << std::strerror(errno);
  }
  struct stat info {};
  ASSERT_EQ(::stat(kSettingsFileName, &info), 0);
  if (info.st_blocks * 512 > (off_t{1} << 20)) GTEST_SKIP() << "no sparse files here";
  calc::TCalcState state;
  state.Formula = 7;
  TRecordingRadios radios(true, true);
  LoadSettings(state, radios);
  EXPECT_EQ(state.Formula, calc::kFormulaWmo);
  EXPECT_TRUE(radios.IsWmoChecked());
}

TEST_F(SettingsFolder, ReadOnlyFileKeepsTheChoiceForTheNextStart) {
  ChangeMode(".", 0777);
  WriteFile(kSettingsFileName, "0\r\n");
  ChangeMode(kSettingsFileName, 0444);
  const TRun run = RunAs(TProcess::Unprivileged, [] {
    calc::TCalcState state;
    TRecordingRadios radios(false, false);
    LoadSettings(state, radios);
    std::string text = "start " + std::to_string(state.Formula);
    radios.SetWmoChecked(false);
    radios.SetGoffGratchChecked(true);
    SaveSettings(state, radios);
    text += ", after the click " + std::to_string(state.Formula);
    calc::TCalcState next;
    TRecordingRadios nextRadios(false, false);
    LoadSettings(next, nextRadios);
    return text + ", next start " + std::to_string(next.Formula);
  });
  if (run.Skipped) GTEST_SKIP() << run.Text;
  EXPECT_EQ(run.Text, "start 0, after the click 1, next start 0");
  EXPECT_EQ(DescribeSettingsFile(), "file [30 0D 0A]");
}

}  // namespace
}  // namespace humix::settings
