// Loading and saving the formula choice.
#include "settings/formula_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "settings/file_handle.h"
#include "settings/file_rewrite.h"
#include "settings/settings_integer.h"

namespace humix::settings {

namespace {

// Bytes taken from the file per read: enough for any sensible file in one read, small enough
// that a file of nothing but blanks is scanned without being held in memory.
constexpr std::size_t kReadChunkSize = 4096;

// Whether a regular file of that name exists. A folder, a named pipe, a device or a name that
// cannot be examined all count as no file. A symbolic link counts as what it points to.
bool RegularFileExists(const char* name) {
  struct stat info {};
  return ::stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

// Reads the settings integer from the named regular file, only as far as its first word
// needs. No result when the file cannot be opened or read.
std::optional<TSettingsInteger> ReadIntegerFromFile(const char* name) {
  // O_NONBLOCK: should the name have turned into a named pipe since it was examined, the open
  // must not wait for a writer; the pipe is then refused below like any other non-regular file.
  // Reading leaves the file open to other readers; nothing is locked.
  TFileHandle file(::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen() || !IsRegularFile(file.Get())) return std::nullopt;
  TSettingsWordScanner scanner;
  char chunk[kReadChunkSize];
  while (!scanner.Done()) {
    const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (count == 0) break;  // end of the file
    scanner.Feed(std::string_view(chunk, static_cast<std::size_t>(count)));
  }
  return scanner.Result();
}

// The formula choice an integer read gives.
//
// A file that cannot be read gives 0 and so does a file without a word. A first word that does
// not convert as a whole ("abc", "1.5", "2147483648") gives 0 as well: it is the value Formula
// already holds before the file is read, and the same outcome as every other failed read, so a
// damaged file always falls back the same way.
//
// Only the low 8 bits of the integer count ("256" gives 0, "257" gives 1). When they are neither
// 0 nor 1 (2, or -1 with its low 8 bits 255) the choice stored is 1, the Goff-Gratch formulas:
// the radio buttons then show Goff-Gratch, and storing the byte as read would leave the
// calculator evaluating no formula at all while the window shows Goff-Gratch as chosen.
calc::TFormulaChoice ChoiceFromInteger(const std::optional<TSettingsInteger>& read) {
  if (!read || !read->Value) return calc::kFormulaWmo;
  const auto lowByte = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*read->Value) & 0xFFu);
  return lowByte == calc::kFormulaWmo ? calc::kFormulaWmo : calc::kFormulaGoffGratch;
}

// Writes the choice as decimal digits and CR LF over the start of the file, then cuts the file
// to their length (RewriteInPlace): the file holds the old choice or the new one whenever the
// save stops, and stays the file it was.
void WriteSettingsFile(calc::TFormulaChoice formula) {
  RewriteInPlace(kSettingsFileName, SettingsBytes(formula));
}

}  // namespace

void LoadSettings(calc::TCalcState& state, IFormulaRadios& radios) {
  // Only a regular file is read. Anything else of that name, a named pipe above all, counts as
  // no file: opening a pipe for reading would wait for a writer and hang the start-up.
  if (RegularFileExists(kSettingsFileName)) {
    state.Formula = ChoiceFromInteger(ReadIntegerFromFile(kSettingsFileName));
  } else {
    state.Formula = calc::kFormulaGoffGratch;  // the default without a file
  }
  if (state.Formula == calc::kFormulaWmo) {
    radios.SetWmoChecked(true);
    radios.SetGoffGratchChecked(false);
  } else {
    radios.SetGoffGratchChecked(true);
    radios.SetWmoChecked(false);
  }
}

calc::TFormulaChoice FormulaChoiceFromBytes(std::string_view bytes) {
  return ChoiceFromInteger(ReadSettingsInteger(bytes));
}

std::string SettingsBytes(calc::TFormulaChoice formula) {
  return std::to_string(static_cast<unsigned>(formula)) + "\r\n";
}

void SaveSettings(calc::TCalcState& state, IFormulaRadios& radios) {
  // WmoRadio alone decides; GoffGratchRadio is not consulted.
  state.Formula = radios.IsWmoChecked() ? calc::kFormulaWmo : calc::kFormulaGoffGratch;
  WriteSettingsFile(state.Formula);
}

}  // namespace humix::settings
