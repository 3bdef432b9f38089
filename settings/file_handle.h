// A file descriptor that closes itself, and the test for a regular file: what the settings files'
// reads and writes share.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

namespace humix::settings {

// A file descriptor closed when it goes out of scope.
class TFileHandle {
 public:
  explicit TFileHandle(int fd) : fd_(fd) {}
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  ~TFileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// True when the open descriptor is a regular file (not a folder, a named pipe or a device).
inline bool IsRegularFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace humix::settings
