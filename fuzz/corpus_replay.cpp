// A fuzz target's saved inputs replayed without libFuzzer (g++ has none), so that the target's
// own checks run on its corpus in every test build and a saved crash stays a regression test.
//
// Linked with one target's source: calls its LLVMFuzzerInitialize once when it has one, then
// hands every regular file of each folder given, in name order, to its LLVMFuzzerTestOneInput,
// each in a buffer of exactly the file's size (as libFuzzer does, so that a sanitizer sees a read
// past its end). A check of the target that fails aborts the program. A folder that is missing or
// holds no file fails too: a replay of nothing would pass without checking anything.
// Usage: NAME_replay FOLDER...   prints "N inputs replayed" and exits 0; 1 on a missing or empty
// folder or a file that does not read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Optional in a target: null when it has none.
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The regular files of folder in name order; empty when it is missing or holds none.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
    return 1;
  }
  // The folders before the target starts: its initialisation may change the current folder.
  std::vector<std::filesystem::path> folders;
  for (int i = 1; i < argc; ++i) folders.push_back(std::filesystem::absolute(argv[i]));
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
  std::size_t replayed = 0;
  for (const std::filesystem::path& folder : folders) {
    const std::vector<std::filesystem::path> files = FilesOf(folder);
    if (files.empty()) {
      std::fprintf(stderr, "%s: no saved input in %s\n", argv[0], folder.c_str());
      return 1;
    }
    for (const std::filesystem::path& path : files) {
      std::ifstream file(path, std::ios::binary);
      const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
      if (file.bad()) {
        std::fprintf(stderr, "%s: %s does not read\n", argv[0], path.c_str());
        return 1;
      }
      const auto data = std::make_unique<std::uint8_t[]>(bytes.size());
      std::copy(bytes.begin(), bytes.end(), data.get());
      LLVMFuzzerTestOneInput(data.get(), bytes.size());
      ++replayed;
    }
  }
  std::printf("%zu inputs replayed\n", replayed);
  return 0;
}
