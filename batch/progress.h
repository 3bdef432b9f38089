// The batch's progress on standard error when that is a terminal: a bar with the percentage of
// the input read, the rows per second and the time left when the input is a regular file, a
// count of rows when it is a pipe or another stream.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace humix::batch {

enum class TProgressKind : std::uint8_t {
  pkNone,   // standard error is not a terminal: nothing is shown
  pkCount,  // input of unknown size: the rows done
  pkBar,    // input of known size: bar, percentage, rows per second, time left
};

// The least time between two redraws of the progress line.
inline constexpr std::chrono::milliseconds kProgressRedrawInterval{250};

// The bar's line (without "\r"), at most width - 1 characters so that the terminal never wraps
// it: "humix-convert: [#####-----]  42%  8123 rows/s  0:03 left". bytesTotal 0 counts as done.
std::string ProgressBarLine(std::uintmax_t bytesDone, std::uintmax_t bytesTotal, std::size_t rows,
                            double seconds, std::size_t width);

// The line of the count: "humix-convert: 12345 rows converted".
std::string ProgressCountLine(std::size_t rows);

// Draws the progress on err (a terminal) from one thread.
class TProgress {
 public:
  TProgress(TProgressKind kind, std::FILE* err, std::uintmax_t bytesTotal);

  // The rows written so far and the input bytes read up to them. The first call draws; later
  // calls redraw when kProgressRedrawInterval has passed since the last drawing.
  void Update(std::size_t rows, std::uintmax_t bytesDone);
  // Clears the line, so that a message can follow; a later Update draws it again.
  void Clear();
  // Replaces the line by the closing one: "humix-convert: 10000 rows converted in 1.2 s".
  void Finish(std::size_t rows);

 private:
  void Draw(std::size_t rows, std::uintmax_t bytesDone);

  TProgressKind kind_;
  std::FILE* err_;
  std::uintmax_t bytesTotal_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_;
  bool drawn_ = false;  // a line is on the terminal
  bool forceDraw_ = true;
};

}  // namespace humix::batch
