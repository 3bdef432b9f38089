// The identity of a file. POSIX: st_dev and st_ino. Windows: the volume serial number and the
// file index of GetFileInformationByHandle (the C library's st_ino is 0 for every file there).
#include "cli/file_identity.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace humix::cli {
namespace {

#ifdef _WIN32

std::optional<TFileIdentity> FromHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  if (handle == INVALID_HANDLE_VALUE || GetFileInformationByHandle(handle, &info) == 0) {
    return std::nullopt;
  }
  const bool regular = GetFileType(handle) == FILE_TYPE_DISK &&
                       (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  return TFileIdentity{info.dwVolumeSerialNumber,
                       (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                       regular};
}

}  // namespace

std::optional<TFileIdentity> FileIdentity(std::FILE* stream) {
  if (stream == nullptr) return std::nullopt;
  return FromHandle(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))));
}

std::optional<TFileIdentity> FileIdentity(const std::string& path) {
  // Opened for no access at all, shared every way: the file's attributes only, never in the way
  // of another program's open.
  const HANDLE handle =
      CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<TFileIdentity> identity = FromHandle(handle);
  CloseHandle(handle);
  return identity;
}

#else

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

#endif

bool SameRegularFile(const std::optional<TFileIdentity>& a, const std::optional<TFileIdentity>& b) {
  return a && b && a->Regular && b->Regular && *a == *b;
}

}  // namespace humix::cli
