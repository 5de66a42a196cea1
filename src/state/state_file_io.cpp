#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "state/replace_file.h"
#include "state/state_directory.h"
#include "state/state_file.h"

namespace {

// A sound file is far smaller: 255-byte texts, 33 rules, 104 cards in slots, 5000 records.
constexpr size_t kMaxStateFileSize = 1 << 17;

}  // namespace

std::filesystem::path StateFilePath() {
  const std::filesystem::path dir = StateDirectory();
  return dir.empty() ? dir : dir / kStateFileName;
}

std::string SaveState(const Model& m, const std::filesystem::path& path) {
  if (std::string error = CreateStateDirectory(path.parent_path()); !error.empty()) return error;
  return ReplaceFile(path, EncodeState(m));
}

bool LoadState(Model& m, const std::filesystem::path& path) {
  // Non-blocking, so that a pipe planted under the name cannot stall the start.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  std::string bytes;
  bool complete = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                  static_cast<size_t>(info.st_size) <= kMaxStateFileSize;
  if (complete) {
    // Read one byte past the limit so that a file that grew meanwhile is still refused.
    bytes.resize(kMaxStateFileSize + 1);
    size_t used = 0;
    while (used < bytes.size()) {
      const ssize_t got = read(fd, bytes.data() + used, bytes.size() - used);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        complete = got == 0;
        break;
      }
      used += static_cast<size_t>(got);
    }
    bytes.resize(used);
    complete = complete && used <= kMaxStateFileSize;
  }
  close(fd);
  return complete && DecodeState(bytes, m);
}
