// The integer read of the settings file.
#include "settings/settings_integer.h"

namespace humix::settings {

namespace {

// Largest magnitude a decimal word may reach: 2^31, allowed only after a "-".
constexpr std::uint64_t kMaxNegativeMagnitude = 2147483648u;
// Largest value a positive decimal word may reach: 2^31 - 1.
constexpr std::uint64_t kMaxPositiveValue = 2147483647u;
// Largest 32-bit value that takes one more hexadecimal digit without losing its top digit.
constexpr std::uint32_t kMaxHexBeforeShift = 0x0FFFFFFFu;

// The value of a hexadecimal digit of either letter case, -1 for any other byte.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::int32_t> ConvertHex(std::string_view digits, bool negative) {
  std::uint32_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    // A ninth significant digit does not fit into 32 bits; leading zeros never count.
    if (value > kMaxHexBeforeShift) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  // The 32 bits stand for a two's-complement number: the top bit set makes it negative, and a
  // "-" negates it modulo 2^32 ("-$80000000" stays -2147483648).
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ConvertDecimal(std::string_view digits, bool negative) {
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after every digit, so the magnitude never grows past 11 digits.
    if (magnitude > kMaxNegativeMagnitude) return std::nullopt;
  }
  if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  if (magnitude > kMaxPositiveValue) return std::nullopt;
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace

std::optional<std::int32_t> ConvertSettingsWord(std::string_view word) {
  bool negative = false;
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  bool hex = false;
  if (!word.empty() && (word.front() == '$' || word.front() == 'x' || word.front() == 'X')) {
    hex = true;
    word.remove_prefix(1);
  } else if (word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    hex = true;
    word.remove_prefix(2);
  }
  // A sign or a prefix needs at least one digit after it.
  if (word.empty()) return std::nullopt;
  return hex ? ConvertHex(word, negative) : ConvertDecimal(word, negative);
}

bool TSettingsWordScanner::Feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (phase_ == TPhase::Done) break;
    // The bytes beyond the limit are not read: they count as text after the word.
    if (bytesTaken_ == kSettingsReadLimit) {
      phase_ = TPhase::Done;
      break;
    }
    ++bytesTaken_;
    const bool endOfFile = c == kSettingsEndOfFileByte;
    // Bytes 0x00 to 0x20 as unsigned values; a char may be signed.
    const bool blank =
        static_cast<unsigned char>(c) <= static_cast<unsigned char>(kSettingsLastBlankByte);
    if (endOfFile || (blank && phase_ == TPhase::InWord)) {
      phase_ = TPhase::Done;
      break;
    }
    if (blank) continue;
    phase_ = TPhase::InWord;
    word_[wordLength_++] = c;
    // The word is cut at its limit: whatever follows can no longer change it.
    if (wordLength_ == kSettingsWordMaxLength) phase_ = TPhase::Done;
  }
  if (bytesTaken_ == kSettingsReadLimit) phase_ = TPhase::Done;  // nothing more is read
  return Done();
}

TSettingsInteger TSettingsWordScanner::Result() const {
  if (wordLength_ == 0) return TSettingsInteger{false, 0};
  return TSettingsInteger{true, ConvertSettingsWord(std::string_view(word_.data(), wordLength_))};
}

TSettingsInteger ReadSettingsInteger(std::string_view bytes) {
  TSettingsWordScanner scanner;
  scanner.Feed(bytes);
  return scanner.Result();
}

}  // namespace humix::settings
