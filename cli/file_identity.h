// Whether two names or open streams lead to one and the same file, so that the batch never
// reads what it writes. Each system has its own implementation (file_identity.cpp: POSIX, by
// device and inode number).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace humix::cli {

// What tells one file from every other on the machine while both exist: the volume (device)
// and the file's number on it (inode).
struct TFileIdentity {
  std::uint64_t Volume = 0;
  std::uint64_t Index = 0;
  bool Regular = false;  // a regular file, not a terminal, pipe, device or folder
  bool operator==(const TFileIdentity&) const = default;
};

// The identity of the file open in stream; nothing when it cannot be examined.
std::optional<TFileIdentity> FileIdentity(std::FILE* stream);

// The identity of the file that path names (symbolic links followed); nothing when there is
// none or it cannot be examined.
std::optional<TFileIdentity> FileIdentity(const std::string& path);

// True when both are known and are one regular file. A terminal or a pipe that is both input
// and output is not the same file in this sense: what is written there is never read back.
bool SameRegularFile(const std::optional<TFileIdentity>& a, const std::optional<TFileIdentity>& b);

}  // namespace humix::cli
