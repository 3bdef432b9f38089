// The batch's output: standard output, or the file that --output names, which a batch replaces
// only once it has finished.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "cli/file_identity.h"
#include "cli/removal_on_signal.h"

namespace humix::cli {

// The suffix of the temporary file beside the output file: "dew.csv" is written as
// "dew.csv.humix-convert-XXXXXX.tmp" (six letters or digits), never under the file's own name.
inline constexpr const char* kTemporaryInfix = ".humix-convert-";
inline constexpr const char* kTemporarySuffix = ".tmp";

// Whether a file option's path names the standard stream: empty or "-".
bool IsStandardStream(const std::string& path);

// Where the rows go.
//
// A regular file, or a name that does not exist yet, is replaced whole: the rows go to a
// temporary file in the same folder (beside the file that a symbolic link leads to), which
// takes the file's place by a rename only in Commit. Until then the file keeps every byte it
// held. A failure, the destructor without Commit, and SIGHUP, SIGINT, SIGPIPE or SIGTERM remove
// the temporary file; a SIGKILL leaves it behind (named as above), the file still untouched.
// The new file keeps the old one's permission bits, and its owner and group where the system
// allows; a new one gets those of any newly created file.
// Standard output ("" or "-"), a device, a named pipe or a socket is written directly, as the
// rows come.
class TOutputFile {
 public:
  // Opens the output for path. input is the identity of the batch's input: the same regular
  // file as the output is refused. Throws TBatchError naming the file and the reason when the
  // output cannot be written: a folder, a file without write permission, a folder that does
  // not exist or refuses the temporary file.
  TOutputFile(const std::string& path, const std::optional<TFileIdentity>& input);
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  std::FILE* Get() const { return file_; }

  // Ends the output: flushes it (standard output is left open) and, for a file replaced whole,
  // syncs the temporary file, closes it and renames it over the file. Returns 0, or the errno
  // of the first failure; the temporary file is then removed and the file is as it was.
  int Commit();

 private:
  void OpenTemporary(const std::string& path, const std::string& target);
  void RemoveTemporary();

  std::FILE* file_ = nullptr;
  bool owned_ = false;     // closed here (not standard output)
  std::string target_;     // the file replaced (a symbolic link's target); empty: written directly
  std::string temporary_;  // the temporary file while it exists
  std::optional<TRemovalOnSignal> removal_;
};

}  // namespace humix::cli
