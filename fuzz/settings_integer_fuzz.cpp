// The settings file's integer read over arbitrary file bytes.
//
// The first byte gives the size of the pieces the bytes are handed to the scanner in; the rest
// are the file. The read must agree with a model of the rules written here from scratch, whole
// and piece by piece; and the same bytes as "Humix.ini" in a scratch folder must load into a
// formula of 0 or 1 that agrees with the read, check exactly one radio button, and save back as
// exactly "0\r\n" or "1\r\n", which loads again into the same choice.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_state.h"
#include "settings/formula_settings.h"
#include "settings/settings_integer.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view bytes) {
  std::fprintf(stderr, "FAULT: %s for the file bytes \"", what);
  for (const char c : bytes) std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(c));
  std::fprintf(stderr, "\"\n");
  std::abort();
}

// The model: the first word of the bytes, or none.
std::optional<std::string> FirstWord(std::string_view bytes) {
  std::size_t pos = 0;
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (pos < bytes.size() && bytes[pos] != '\x1A' && isBlank(bytes[pos])) ++pos;
  if (pos == bytes.size() || bytes[pos] == '\x1A') return std::nullopt;
  std::string word;
  while (pos < bytes.size() && word.size() < 32 && bytes[pos] != '\x1A' && !isBlank(bytes[pos])) {
    word.push_back(bytes[pos++]);
  }
  return word;
}

int DigitValue(char c, int base) {
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'z') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The model of the conversion: sign, then decimal digits or a hexadecimal prefix and at most
// eight significant hexadecimal digits.
std::optional<std::int32_t> ConvertWord(std::string word) {
  bool negative = false;
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) {
    negative = word[0] == '-';
    word.erase(0, 1);
  }
  int base = 10;
  for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
    if (word.starts_with(prefix)) {
      base = 16;
      word.erase(0, std::string_view(prefix).size());
      break;
    }
  }
  if (word.empty()) return std::nullopt;
  // Arbitrary precision is not needed: at most 32 digits, checked against the range as they come.
  long double magnitude = 0;  // exact: every step stays below 2^64 or stops
  int significant = 0;
  for (const char c : word) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    if (significant > 0 || digit != 0) ++significant;
    magnitude = magnitude * base + digit;
    if (magnitude > 1e19L) return std::nullopt;  // far out of range either way
  }
  if (base == 10) {
    if (magnitude > (negative ? 2147483648.0L : 2147483647.0L)) return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
  }
  if (significant > 8) return std::nullopt;
  auto bits = static_cast<std::uint32_t>(magnitude);
  if (negative) bits = ~bits + 1u;
  return static_cast<std::int32_t>(bits);
}

class TRadios : public humix::settings::IFormulaRadios {
 public:
  bool IsWmoChecked() const override { return Wmo; }
  void SetWmoChecked(bool checked) override { Wmo = checked; }
  void SetGoffGratchChecked(bool checked) override { GoffGratch = checked; }
  bool Wmo = false;
  bool GoffGratch = false;
};

void WriteFile(std::string_view bytes) {
  std::ofstream file(humix::settings::kSettingsFileName, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile() {
  std::ifstream file(humix::settings::kSettingsFileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The settings file lives in the current folder: work in a scratch one.
  std::string folder = (std::filesystem::temp_directory_path() / "humix-settings-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = data[0] == 0 ? size : data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  // The read, whole and piece by piece, against the model.
  const humix::settings::TSettingsInteger whole = humix::settings::ReadSettingsInteger(bytes);
  humix::settings::TSettingsWordScanner scanner;
  for (std::size_t pos = 0; pos < bytes.size() && !scanner.Done(); pos += piece) {
    scanner.Feed(bytes.substr(pos, piece));
  }
  const humix::settings::TSettingsInteger pieces = scanner.Result();
  if (whole.HasWord != pieces.HasWord || whole.Value != pieces.Value) {
    Fail("the read in pieces differs from the whole read", bytes);
  }
  const std::optional<std::string> word = FirstWord(bytes);
  if (whole.HasWord != word.has_value()) Fail("the first word is not found", bytes);
  const std::optional<std::int32_t> expected = word ? ConvertWord(*word) : 0;
  if (whole.Value != expected) Fail("the word converts to another value", bytes);

  // The same bytes as the settings file. A word that does not convert counts as 0; a low byte
  // other than 0 and 1 as the Goff-Gratch formulas.
  WriteFile(bytes);
  humix::calc::TCalcState state;
  state.Formula = 77;
  TRadios radios;
  humix::settings::LoadSettings(state, radios);
  const std::uint8_t lowByte = static_cast<std::uint8_t>(expected.value_or(0) & 0xFF);
  const humix::calc::TFormulaChoice choice = lowByte == 0 ? 0 : 1;
  if (state.Formula != choice) Fail("the file loads into another formula", bytes);
  if (radios.Wmo != (choice == 0) || radios.GoffGratch != (choice == 1)) {
    Fail("the radio buttons do not show the loaded formula", bytes);
  }
  humix::settings::SaveSettings(state, radios);
  if (ReadFile() != (choice == 0 ? "0\r\n" : "1\r\n"))
    Fail("the saved file is not the choice", bytes);
  humix::calc::TCalcState reloaded;
  TRadios radiosAgain;
  humix::settings::LoadSettings(reloaded, radiosAgain);
  if (reloaded.Formula != choice) Fail("the saved file loads into another formula", bytes);
  return 0;
}
