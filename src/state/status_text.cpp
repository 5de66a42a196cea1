#include "state/status_text.h"

#include "games/game_entries.h"
#include "state/counting.h"

namespace {

void Join(std::string& text, const std::string& item) {
  if (!text.empty()) text += "   ";
  text += item;
}

int Count(const Model& m, int p) {
  const int n = m.Piles[p].Count;
  return n < 0 ? 0 : n;
}

}  // namespace

std::string TableCounts(const Model& m) {
  std::string text;
  for (int p = 1; p <= m.PileCount && p <= kMaxGamePiles; ++p) {
    const int32_t link = m.PileRules[p].DealLink;
    if (link > 0) Join(text, "Stock " + std::to_string(Count(m, p)));
    if (link < 0) Join(text, "Reserve " + std::to_string(Count(m, p)));
  }
  if (const int perDeal = m.Game.DealRow; perDeal > 0) {
    const int left = Count(m, kReservePile);
    const int deals = left == 0 ? 0 : (left - 1) / perDeal + 1;
    Join(text, "Reserve " + std::to_string(left) + ", " + std::to_string(deals) +
                   (deals == 1 ? " deal left" : " deals left"));
  }
  return text;
}

std::string WinMessage(const Model& m) {
  const int32_t moves = MovesOf(m);
  const int entry = EntryIndex(m.GameKind, m.GameVariant);
  std::string text = "Won in " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
  if (entry >= 0) text += std::string(" \u2014 ") + kGameEntries[entry].PlainName;
  return text + " # " + std::to_string(m.GameNumber);
}
