#include "engine/title.h"

#include <cstdint>
#include <string>

namespace {
constexpr const char* kOGrave = "\xC3\x92";  // U+00D2, the separator of the title
}

void UpdateTitle(Model& m) {
  // A saved table can bring the largest count there is; it stays there rather than overflow.
  if (m.MoveCount < INT32_MAX) m.MoveCount += 1;
  m.HintCursor = 0;
  m.TitleText = m.GameTitle + "  " + kOGrave + "  # " + std::to_string(m.GameNumber) + " " +
                kOGrave + " Moves = " + std::to_string(m.MoveCount);
}
