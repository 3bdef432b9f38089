#include "tests/support/read_only_mount.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace humix::support {

namespace {

// What failed (of path, when given) and errno's reason.
std::string Failure(const char* what, const std::string& path = {}) {
  const int error = errno;  // before anything allocates
  std::string text = what;
  if (!path.empty()) text += " of " + path;
  return text + ": " + std::strerror(error);
}

}  // namespace

std::string MountReadOnly(const std::string& path) {
  if (::unshare(CLONE_NEWNS) != 0) return Failure("unshare of the mount namespace");
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return Failure("making the mounts private");
  }
  if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    return Failure("bind mount", path);
  }
  if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    return Failure("read-only remount", path);
  }
  return "";
}

}  // namespace humix::support
