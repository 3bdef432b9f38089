#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "batch/batch_columns.h"

namespace humix::cli {
namespace {

// Permission bits of a new file before the process's umask, as any program creates one.
constexpr mode_t kNewFileMode = 0666;
// Names tried for the temporary file before giving up (another file of that name each time).
constexpr int kTemporaryAttempts = 100;
constexpr std::size_t kRandomLetters = 6;

std::string Describe(const std::string& path, int error) {
  return "'" + path + "': " + std::strerror(error);
}

[[noreturn]] void CannotOpen(const std::string& path, int error) {
  throw batch::TBatchError("cannot open the output file " + Describe(path, error));
}

#ifndef _WIN32

// The file that path leads to, symbolic links resolved, so that the link stays a link; path
// itself when it leads to no file yet.
std::string ResolvedTarget(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  return path;
}

// A new file of that name, for writing; -1 with errno when it cannot be made (EEXIST: a file of
// that name exists).
int CreateNewFile(const std::string& name) {
  return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kNewFileMode);
}

// The owner, group and permission bits of the file that info describes, given to the file open
// in stream. Where the system refuses (another user's file), the bits still follow.
void CopyOwnerAndMode(std::FILE* stream, const struct stat& info) {
  // Owner and group first: a change of owner clears the set-user-ID and set-group-ID bits.
  if (::fchown(fileno(stream), info.st_uid, info.st_gid) != 0) errno = 0;
  if (::fchmod(fileno(stream), info.st_mode & 07777) != 0) errno = 0;
}

int SyncFile(std::FILE* stream) {
  return ::fsync(fileno(stream));
}

// from renamed over to, replacing it.
int ReplaceByRename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

constexpr char kFolderSeparators[] = "/";

// stat tells every device here.
bool IsDevice(const std::string&) {
  return false;
}

#else  // Windows

// No symbolic links to keep as links in the cases that matter here: the path as given.
std::string ResolvedTarget(const std::string& path) {
  return path;
}

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EACCES;
  }
}

// Shared for deletion, so that the console's stop events can remove it while it is open
// (cli/removal_on_signal_windows.cpp).
int CreateNewFile(const std::string& name) {
  const HANDLE handle =
      CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = ErrnoOf(GetLastError());
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    DeleteFileA(name.c_str());
    errno = EMFILE;
  }
  return fd;
}

// Windows files have no owner and permission bits of this kind; a read-only file is refused
// before (access), and the new file takes its folder's access rules.
void CopyOwnerAndMode(std::FILE*, const struct stat&) {}

int SyncFile(std::FILE* stream) {
  return _commit(_fileno(stream));
}

// The C library's rename refuses an existing target on Windows.
int ReplaceByRename(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  errno = ErrnoOf(GetLastError());
  return -1;
}

constexpr char kFolderSeparators[] = "/\\";

// A device that the C library's stat does not know as one: NUL, CON, COM1 and the like, in any
// folder and with any extension ("NUL.csv" is NUL too), where a temporary file beside it would
// be the device again and could not be renamed.
bool IsDevice(const std::string& path) {
  const HANDLE handle =
      CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(handle);
  CloseHandle(handle);
  return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

#endif

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of(kFolderSeparators);
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Six letters and digits that differ from call to call and from process to process.
std::string RandomLetters() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static unsigned long long counter = 0;
  unsigned long long state =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      (static_cast<unsigned long long>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ull);
  std::string letters;
  for (std::size_t i = 0; i < kRandomLetters; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    letters += kLetters[(state >> 33) % (sizeof kLetters - 1)];
  }
  return letters;
}

// Syncs a folder, so that a rename in it outlasts a power failure; failures are ignored (some
// file systems do not sync folders). Windows: MOVEFILE_WRITE_THROUGH did it.
void SyncFolder(const std::string& folder) {
#ifndef _WIN32
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  static_cast<void>(folder);
#endif
}

}  // namespace

bool IsStandardStream(const std::string& path) {
  return path.empty() || path == "-";
}

TOutputFile::TOutputFile(const std::string& path, const std::optional<TFileIdentity>& input) {
  if (IsStandardStream(path)) {
    file_ = stdout;
    return;
  }
  const std::string target = ResolvedTarget(path);
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) CannotOpen(path, EISDIR);
  if (SameRegularFile(input, FileIdentity(target))) {
    throw batch::TBatchError("the output file '" + path + "' is the input file");
  }
  if ((exists && !S_ISREG(info.st_mode)) || IsDevice(target)) {
    // A device, a named pipe or a socket: nothing to replace, written as the rows come.
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) CannotOpen(path, errno);
    owned_ = true;
    return;
  }
  // The rename would replace a file that the user may not write: refused as an open would be.
  if (exists && ::access(target.c_str(), W_OK) != 0) CannotOpen(path, errno);
  OpenTemporary(path, target);
  if (exists) CopyOwnerAndMode(file_, info);
}

void TOutputFile::OpenTemporary(const std::string& path, const std::string& target) {
  removal_.emplace();
  const std::string folder = FolderOf(target);
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
    const std::string name = target + kTemporaryInfix + RandomLetters() + kTemporarySuffix;
    // Armed before the file exists: a signal right after its creation still removes it.
    removal_->Arm(name);
    fd = CreateNewFile(name);
    if (fd >= 0) {
      temporary_ = name;
    } else if (errno != EEXIST) {
      const int error = errno;
      removal_->Disarm();
      throw batch::TBatchError("cannot create a file in the folder '" + folder +
                               "' of the output file " + Describe(path, error));
    }
  }
  if (fd < 0) {
    removal_->Disarm();
    CannotOpen(path, EEXIST);
  }
  target_ = target;
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    const int error = errno;
    ::close(fd);
    RemoveTemporary();
    CannotOpen(path, error);
  }
  owned_ = true;
}

void TOutputFile::RemoveTemporary() {
  if (temporary_.empty()) return;
  std::remove(temporary_.c_str());
  temporary_.clear();
  if (removal_) removal_->Disarm();
}

TOutputFile::~TOutputFile() {
  if (owned_ && file_ != nullptr) std::fclose(file_);
  RemoveTemporary();
}

int TOutputFile::Commit() {
  errno = 0;
  int error = 0;
  if (std::fflush(file_) != 0 || std::ferror(file_)) error = errno != 0 ? errno : EIO;
  if (error == 0 && !temporary_.empty() && SyncFile(file_) != 0) error = errno;
  if (owned_) {
    if (std::fclose(file_) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    file_ = nullptr;
  }
  if (temporary_.empty()) return error;
  if (error == 0 && ReplaceByRename(temporary_, target_) != 0) error = errno;
  if (error != 0) {
    RemoveTemporary();
    return error;
  }
  // Renamed: the name is the file's now. A signal that came between the rename and this
  // finds no temporary file to remove.
  temporary_.clear();
  removal_->Disarm();
  SyncFolder(FolderOf(target_));
  return 0;
}

}  // namespace humix::cli
