// The integer read of the settings file: the first word of its bytes as a signed 32-bit integer.
//
// The rules, applied to the bytes from the start of the file:
// - every byte from 0x00 to 0x20 before the word is skipped (blanks, tabs, line ends and the
//   other control bytes); a byte 0x1A ends the file wherever it stands;
// - the word runs up to the next byte from 0x00 to 0x20, a 0x1A or the end of the bytes, but
//   takes at most kSettingsWordMaxLength bytes; the rest of a longer word is not part of it;
// - the word converts as an optional "+" or "-", then decimal digits, or hexadecimal digits of
//   either letter case after "$", "x", "X", "0x" or "0X". Leading zeros are allowed in both
//   forms. A decimal value must lie within the signed 32-bit range. A hexadecimal value holds at
//   most eight significant digits (32 bits); one with its top bit set is negative, and a "-"
//   negates it modulo 2^32.
// - only the first kSettingsReadLimit bytes of the file are read: what follows them is ignored as
//   the text after the word is, and a word that they cut ends there (as one beyond
//   kSettingsWordMaxLength bytes does). A file of blanks, even a sparse one of gigabytes, thus
//   costs one bounded read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace humix::settings {

// Longest word that counts, bytes; the bytes of a longer word beyond it are ignored.
inline constexpr std::size_t kSettingsWordMaxLength = 32;

// Bytes read from the start of the file at most: the file as written holds three, and a person
// who puts a megabyte of blank lines before the number still has it read.
inline constexpr std::size_t kSettingsReadLimit = std::size_t{4} << 20;

// Byte that ends the file wherever it stands (the text-file end mark, Ctrl+Z).
inline constexpr char kSettingsEndOfFileByte = '\x1A';

// Highest byte that separates words: space; everything from 0x00 up to it is a blank.
inline constexpr char kSettingsLastBlankByte = '\x20';

// The outcome of the integer read.
struct TSettingsInteger {
  bool HasWord = false;                   // a word stood before the end of the bytes or a 0x1A
  std::optional<std::int32_t> Value = 0;  // the word's value; no value when the word does not
                                          // convert as a whole; 0 when there is no word
};

// Converts a whole word (1 to kSettingsWordMaxLength bytes, no blanks) by the rules above; no
// value when any part of it does not convert.
std::optional<std::int32_t> ConvertSettingsWord(std::string_view word);

// Finds the first word in bytes handed over piece by piece, so that a file is read only as far
// as its first word needs and never held in memory as a whole.
class TSettingsWordScanner {
 public:
  // Takes the next bytes of the file. Returns true once the word is complete (or a 0x1A ended
  // the file before it, or kSettingsReadLimit bytes have been taken); bytes fed after that are
  // ignored.
  bool Feed(std::string_view bytes);

  // Whether no further byte can change the result.
  bool Done() const { return phase_ == TPhase::Done; }

  // The integer read from the bytes fed so far, the end of the file taken to follow them.
  TSettingsInteger Result() const;

 private:
  enum class TPhase { SkippingBlanks, InWord, Done };

  TPhase phase_ = TPhase::SkippingBlanks;
  std::array<char, kSettingsWordMaxLength> word_{};
  std::size_t wordLength_ = 0;
  std::size_t bytesTaken_ = 0;  // of the file, up to kSettingsReadLimit
};

// The integer read over the complete bytes of a file.
TSettingsInteger ReadSettingsInteger(std::string_view bytes);

}  // namespace humix::settings
