// A stream into a temporary file, for a function that writes to a FILE*, and what it received.
#pragma once

#include <cstdio>
#include <string>

namespace humix::test {

class TTemporaryStream {
 public:
  // A temporary file, or the given stream (taken over, closed at destruction).
  TTemporaryStream() : file_(std::tmpfile()) {}
  explicit TTemporaryStream(std::FILE* file) : file_(file) {}
  ~TTemporaryStream() {
    if (file_ != nullptr) std::fclose(file_);
  }
  TTemporaryStream(const TTemporaryStream&) = delete;
  TTemporaryStream& operator=(const TTemporaryStream&) = delete;

  std::FILE* Get() const { return file_; }
  // Everything written so far.
  std::string Text() const {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    char chunk[4096];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file_)) > 0) text.append(chunk, count);
    return text;
  }

 private:
  std::FILE* file_;
};

}  // namespace humix::test
