#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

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
  return SaveInStateDirectory(path, EncodeState(m));
}

bool LoadState(Model& m, const std::filesystem::path& path, std::string* refusal) {
  auto refuse = [refusal](std::string why) {
    if (refusal != nullptr) *refusal = std::move(why);
    return false;
  };
  // Non-blocking, so that a pipe planted under the name cannot stall the start.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // No file, or no directory for one: a first start, nothing refused.
  if (fd < 0) return refuse(errno == ENOENT || errno == ENOTDIR ? "" : std::strerror(errno));
  struct stat info {};
  std::string why;
  if (fstat(fd, &info) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    why = "not a regular file";
  } else if (static_cast<size_t>(info.st_size) > kMaxStateFileSize) {
    why = "larger than any table";
  }
  // Read one byte past the limit so that a file that grew meanwhile is still refused. The
  // buffer is not cleared first: only the bytes read are used, and untouched room costs nothing.
  constexpr size_t kRoom = kMaxStateFileSize + 1;
  std::unique_ptr<char[]> bytes;
  size_t used = 0;
  if (why.empty()) {
    bytes = std::make_unique_for_overwrite<char[]>(kRoom);
    while (used < kRoom) {
      const ssize_t got = read(fd, bytes.get() + used, kRoom - used);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) why = std::strerror(errno);
      if (got <= 0) break;
      used += static_cast<size_t>(got);
    }
    if (why.empty() && used > kMaxStateFileSize) why = "larger than any table";
  }
  close(fd);
  if (!why.empty()) return refuse(std::move(why));
  return DecodeState(std::string_view(bytes.get(), used), m, refusal);
}
