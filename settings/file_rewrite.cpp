#include "settings/file_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/file_handle.h"

namespace humix::settings {

namespace {

// Permission bits of a newly created file, before the process's umask: rw for everyone.
constexpr mode_t kNewFileMode = 0666;

}  // namespace

std::optional<std::string> ReadSmallFile(const char* name, std::size_t limit) {
  // O_NONBLOCK: a named pipe must not wait for a writer; it is refused below like any other
  // file that is not regular.
  TFileHandle file(::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen() || !IsRegularFile(file.Get())) return std::nullopt;
  std::string bytes(limit, '\0');
  std::size_t read = 0;
  while (read < limit) {
    const ssize_t count = ::read(file.Get(), bytes.data() + read, limit - read);
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (count == 0) break;  // end of the file
    read += static_cast<std::size_t>(count);
  }
  bytes.resize(read);
  return bytes;
}

void RewriteInPlace(const char* name, std::string_view bytes) {
  // O_NONBLOCK: a named pipe of that name without a reader fails at once instead of waiting.
  TFileHandle file(
      ::open(name, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode));
  if (!file.IsOpen() || !IsRegularFile(file.Get())) return;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::pwrite(file.Get(), bytes.data() + written, bytes.size() - written,
                                   static_cast<off_t>(written));
    if (count < 0) {
      if (errno == EINTR) continue;
      return;
    }
    written += static_cast<std::size_t>(count);
  }
  // Should the cut fail, the new bytes still come first.
  if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0) return;
}

}  // namespace humix::settings
