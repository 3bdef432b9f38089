// A folder or a file made really read-only, also for root, whom permission bits do not hold back.
#pragma once

#include <string>

namespace humix::support {

// Moves the calling process into a mount namespace of its own (every mount private to it) and
// bind-mounts path read-only over itself. Meant for a child process: the view lasts as long as
// the namespace's processes. Returns the empty text on success, otherwise what failed and why
// (a container or a chroot may refuse a mount namespace). A working directory at or below path
// keeps seeing the old mount: chdir into it again to see the read-only view.
std::string MountReadOnly(const std::string& path);

}  // namespace humix::support
