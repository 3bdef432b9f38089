#include "batch/progress.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/console.h"

namespace humix::batch {
namespace {

constexpr std::string_view kPrefix = "humix-convert: ";
constexpr std::size_t kDefaultWidth = 80;  // columns when the terminal does not say
constexpr std::size_t kLeastBar = 10;      // a narrower bar is left out
constexpr std::string_view kClearLine = "\r\033[K";

// "0:07", "12:34", "1:02:03".
std::string Duration(double seconds) {
  auto total = static_cast<long long>(std::llround(std::max(0.0, seconds)));
  long long hours = total / 3600;
  long long minutes = total / 60 % 60;
  long long secs = total % 60;
  char text[40];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, secs);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, secs);
  }
  return text;
}

std::size_t TerminalWidth(std::FILE* err) {
  return platform::TerminalColumns(err).value_or(kDefaultWidth);
}

}  // namespace

std::string ProgressBarLine(std::uintmax_t bytesDone, std::uintmax_t bytesTotal, std::size_t rows,
                            double seconds, std::size_t width) {
  double fraction =
      bytesTotal == 0
          ? 1.0
          : std::min(1.0, static_cast<double>(bytesDone) / static_cast<double>(bytesTotal));
  char percent[16];
  std::snprintf(percent, sizeof percent, "%3d%%", static_cast<int>(fraction * 100.0));
  std::vector<std::string> pieces = {percent};  // in the order in which they are left out last
  if (seconds > 0) {
    pieces.push_back(std::to_string(std::llround(static_cast<double>(rows) / seconds)) + " rows/s");
  }
  if (fraction > 0 && seconds > 0) {
    pieces.push_back(Duration(seconds * (1.0 - fraction) / fraction) + " left");
  }
  std::size_t room = width > 0 ? width - 1 : 0;  // the last column stays free: no wrap
  std::string stats;
  for (const std::string& piece : pieces) {
    std::string longer = stats.empty() ? piece : stats + "  " + piece;
    if (!stats.empty() && kPrefix.size() + longer.size() > room) break;
    stats = longer;
  }
  std::string line(kPrefix);
  if (room >= kPrefix.size() + stats.size() + 3 + kLeastBar) {
    std::size_t bar = room - kPrefix.size() - stats.size() - 3;
    auto filled = static_cast<std::size_t>(fraction * static_cast<double>(bar));
    line += '[';
    line.append(filled, '#');
    line.append(bar - filled, '-');
    line += "] ";
  }
  line += stats;
  if (line.size() > room) line.resize(room);
  return line;
}

std::string ProgressCountLine(std::size_t rows) {
  return std::string(kPrefix) + std::to_string(rows) + " rows converted";
}

TProgress::TProgress(TProgressKind kind, std::FILE* err, std::uintmax_t bytesTotal)
    : kind_(kind),
      err_(err),
      bytesTotal_(bytesTotal),
      start_(std::chrono::steady_clock::now()),
      lastDraw_(start_) {}

void TProgress::Update(std::size_t rows, std::uintmax_t bytesDone) {
  if (kind_ == TProgressKind::pkNone) return;
  auto now = std::chrono::steady_clock::now();
  if (!forceDraw_ && now - lastDraw_ < kProgressRedrawInterval) return;
  forceDraw_ = false;
  lastDraw_ = now;
  Draw(rows, bytesDone);
}

void TProgress::Draw(std::size_t rows, std::uintmax_t bytesDone) {
  std::string line(kClearLine);
  if (kind_ == TProgressKind::pkBar) {
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    line += ProgressBarLine(bytesDone, bytesTotal_, rows, elapsed.count(), TerminalWidth(err_));
  } else {
    line += ProgressCountLine(rows);
  }
  std::fputs(line.c_str(), err_);
  std::fflush(err_);
  drawn_ = true;
}

void TProgress::Clear() {
  if (!drawn_) return;
  std::fputs(kClearLine.data(), err_);
  drawn_ = false;
}

void TProgress::Finish(std::size_t rows) {
  if (kind_ == TProgressKind::pkNone) return;
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", elapsed.count());
  std::string line = std::string(kClearLine) + ProgressCountLine(rows);
  if (kind_ == TProgressKind::pkBar) line += std::string(" in ") + seconds + " s";
  line += '\n';
  std::fputs(line.c_str(), err_);
  std::fflush(err_);
}

}  // namespace humix::batch
