// The POSIX identity of a file: st_dev and st_ino.
#include "cli/file_identity.h"

#include <sys/stat.h>

namespace humix::cli {
namespace {

TFileIdentity FromStat(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          S_ISREG(info.st_mode)};
}

}  // namespace

std::optional<TFileIdentity> FileIdentity(std::FILE* stream) {
  struct stat info {};
  if (stream == nullptr || fstat(fileno(stream), &info) != 0) return std::nullopt;
  return FromStat(info);
}

std::optional<TFileIdentity> FileIdentity(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return FromStat(info);
}

bool SameRegularFile(const std::optional<TFileIdentity>& a, const std::optional<TFileIdentity>& b) {
  return a && b && a->Regular && b->Regular && *a == *b;
}

}  // namespace humix::cli
