/*
 * Counts the cards left in the stocks and, for games that deal from the Reserve, the deals they
 * still allow.
 */
#include "state/status_text.h"

namespace {

int Count(const Model& m, int p) {
  const int n = m.Piles[p].Count;
  return n < 0 ? 0 : n;
}

}  // namespace

std::vector<StockCount> TableCounts(const Model& m) {
  std::vector<StockCount> counts;
  for (int p = 1; p <= m.PileCount && p <= kMaxGamePiles; ++p) {
    const int32_t link = m.PileRules[p].DealLink;
    if (link > 0) counts.push_back({StockCount::Kind::Stock, Count(m, p), 0});
    if (link < 0) counts.push_back({StockCount::Kind::Reserve, Count(m, p), 0});
  }
  if (const int perDeal = m.Game.DealRow; perDeal > 0) {
    const int left = Count(m, kReservePile);
    // Rounds up, as a short last deal still counts: 24 cards at 7 a deal give 23 / 7 + 1 = 4.
    const int deals = left == 0 ? 0 : (left - 1) / perDeal + 1;
    counts.push_back({StockCount::Kind::DealReserve, left, deals});
  }
  return counts;
}
