#include "games/plain_name.h"

#include <vector>

namespace {

// A group is letter-spaced when single characters alternate with single blanks: "S o l".
bool IsLetterSpaced(std::string_view group) {
  if (group.size() % 2 == 0) return group.size() == 0;
  for (size_t i = 0; i < group.size(); ++i) {
    if ((group[i] == ' ') != (i % 2 == 1)) return false;
  }
  return true;
}

}  // namespace

std::string WithoutLetterSpacing(std::string_view text) {
  // Groups are separated by two blanks or more; inside a group single blanks may space letters.
  std::vector<std::string_view> groups;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    size_t end = at;
    while (end < text.size() &&
           !(text[end] == ' ' && (end + 1 == text.size() || text[end + 1] == ' '))) {
      ++end;
    }
    if (end > at) groups.push_back(text.substr(at, end - at));
    at = end;
  }
  std::string plain;
  for (std::string_view group : groups) {
    if (!plain.empty()) plain += ' ';
    if (IsLetterSpaced(group)) {
      for (size_t i = 0; i < group.size(); i += 2) plain += group[i];
    } else {
      plain += group;
    }
  }
  return plain;
}
