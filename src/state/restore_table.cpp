#include "state/restore_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "state/state_file.h"

namespace {

std::filesystem::path Refused(const std::filesystem::path& file, int age) {
  std::filesystem::path name = file;
  name += ".refused";
  if (age > 0) {
    name += ".";  // in two steps: "." + ... makes GCC 12 warn of an overlap that is not there
    name += std::to_string(age);
  }
  return name;
}

}  // namespace

std::string SetRefusedFileAside(const std::filesystem::path& file) {
  for (int age = kRefusedFilesKept - 1; age > 0; --age) {
    // A missing earlier file is no error: the rename simply finds nothing to move.
    std::rename(Refused(file, age - 1).c_str(), Refused(file, age).c_str());
  }
  if (std::rename(file.c_str(), Refused(file, 0).c_str()) != 0) {
    return "Cannot rename " + file.string() + ": " + std::strerror(errno);
  }
  return "";
}

bool RestoreTable(Model& m, const std::filesystem::path& file, std::ostream& report) {
  std::string refusal;
  if (LoadState(m, file, &refusal)) return true;
  if (refusal.empty()) return false;  // no saved table: a first start
  report << "ziduzezov: the saved table " << file.string() << " is refused: " << refusal << "\n";
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  if (std::string failed = SetRefusedFileAside(file); !failed.empty()) {
    report << "ziduzezov: " << failed << "\n";
  } else {
    report << "ziduzezov: it is kept as " << Refused(file, 0).string() << "\n";
  }
  return false;
}
