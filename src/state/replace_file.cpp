/*
 * Puts new content in place of a file in one step: the bytes go to a temporary file, which is
 * synced and closed before it is renamed over the target. Until that rename the old file is not
 * touched, so each earlier failure only has to remove the temporary one.
 */
#include "state/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string Failure(const std::filesystem::path& file, int error) {
  return "Cannot write " + file.string() + ": " + std::strerror(error);
}

// A write may take fewer bytes than asked, so the rest is tried again until none is left.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void SyncDirectory(const std::filesystem::path& dir) {
  const int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path dir = file.parent_path();
  // It lies in the target's directory because a rename cannot cross file systems; mkostemp puts
  // the real name over the X's.
  std::string temp_name = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = mkostemp(temp_name.data(), O_CLOEXEC);
  if (fd < 0) return Failure(file, errno);

  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  // Saved at once, since close and unlink may overwrite errno.
  const int write_error = errno;
  const bool closed = close(fd) == 0;
  const int close_error = errno;
  if (!written || !closed) {
    unlink(temp_name.c_str());
    return Failure(file, !written ? write_error : close_error);
  }
  if (std::rename(temp_name.c_str(), file.c_str()) != 0) {
    const int rename_error = errno;
    unlink(temp_name.c_str());
    return Failure(file, rename_error);
  }
  SyncDirectory(dir);
  return "";
}
