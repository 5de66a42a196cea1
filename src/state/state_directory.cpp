/*
 * Finds the directory for saved state and creates it on demand before a file is written there. An
 * empty path stands for no known home: StateDirectory passes it on, and CreateStateDirectory turns
 * it into an error text.
 */
#include "state/state_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "state/replace_file.h"

namespace {

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  // Holds the strings that entry points to, so pw_dir is copied into the returned path before the
  // buffer goes.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

}  // namespace

std::filesystem::path StateDirectory() {
  // Relative values of XDG_STATE_HOME are invalid by the XDG rules and are ignored.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
    return std::filesystem::path(state) / "ziduzezov";
  }
  const std::filesystem::path home = HomeDirectory();
  if (home.empty()) return {};
  return home / ".local" / "state" / "ziduzezov";
}

std::string CreateStateDirectory(const std::filesystem::path& dir) {
  if (dir.empty()) return "No home directory is known for the state directory.";
  std::filesystem::path partial;
  // Since mkdir makes one level at a time, each parent is tried in turn; those already there
  // answer EEXIST and keep their mode.
  for (const std::filesystem::path& part : dir) {
    partial /= part;
    if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      return "Cannot create " + partial.string() + ": " + std::strerror(errno);
    }
  }
  // EEXIST also comes back for a plain file of that name, so the last part is checked to be a
  // directory.
  struct stat info {};
  if (stat(dir.c_str(), &info) != 0)
    return "Cannot use " + dir.string() + ": " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return "Cannot use " + dir.string() + ": " + std::strerror(ENOTDIR);
  return "";
}

std::string SaveInStateDirectory(const std::filesystem::path& file, std::string_view bytes) {
  if (std::string error = CreateStateDirectory(file.parent_path()); !error.empty()) return error;
  return ReplaceFile(file, bytes);
}
