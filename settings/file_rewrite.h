// The settings files' reads and writes, shared by the formula choice and the reference view's
// choices: a small regular file read whole, and a file rewritten in place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace humix::settings {

// The bytes of the named regular file, at most limit of them; nothing when there is no regular
// file of that name (a folder, a named pipe or a device counts as none; a pipe is never waited
// for) or it cannot be read.
std::optional<std::string> ReadSmallFile(const char* name, std::size_t limit);

// Writes bytes over the start of the named file (creating it, rw for everyone before the umask,
// when there is none), and only then cuts the file to their length. Whenever the save stops (a
// full disk, a crash), the file holds the old bytes or the new ones over the start of the old:
// never an empty file between the two. Nothing is renamed: the file stays the one it was, with
// its owner, permissions and links. Only a regular file is written; a named pipe or a device of
// that name is left alone. Failures are ignored: a file that cannot be opened for writing keeps
// whatever it held, and a write that fails part-way leaves the file uncut.
void RewriteInPlace(const char* name, std::string_view bytes);

}  // namespace humix::settings
