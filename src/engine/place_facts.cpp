/*
 * Derives each pile's kind from its rules and its links to other piles, then numbers it among the
 * piles of that kind. Separately, it compares an earlier copy of the piles with the present table
 * to find which cards are new. Nothing here changes the model.
 */
#include "engine/place_facts.h"

#include "engine/piles.h"
#include "model/packed_fields.h"

namespace {

bool IsWaste(const Model& m, int p) {
  for (int s = 1; s <= GamePiles(m); ++s) {
    const int32_t link = m.PileRules[s].DealLink;
    if (link > 0 && StockDealOf(link).Waste == p) return true;
  }
  return false;
}

bool InPyramid(const Model& m, int p) {
  if (m.PileRules[p].BlockMask != 0) return true;
  for (int q = 1; q <= GamePiles(m); ++q) {
    if (HasPileBit(m.PileRules[q].BlockMask, p)) return true;
  }
  return false;
}

PlaceKind KindOf(const Model& m, int p) {
  if (p == kReservePile) return CountOf(m, p) > 0 ? PlaceKind::Reserve : PlaceKind::None;
  if (!IsGamePile(m, p)) return PlaceKind::None;
  const PileRule& r = m.PileRules[p];
  // The order of these tests settles piles that fit several kinds: a waste with a Capacity of 1 is
  // reported as Waste, not Cell.
  if (IsFoundation(m, p)) return PlaceKind::Foundation;
  if (p == m.Game.PairDiscard) return PlaceKind::Discard;
  if (r.DealLink > 0) return PlaceKind::Stock;
  if (r.DealLink < 0) return PlaceKind::Reserve;
  if (IsWaste(m, p)) return PlaceKind::Waste;
  if (r.Capacity == 1) return PlaceKind::Cell;
  if (InPyramid(m, p)) return PlaceKind::Pyramid;
  return PlaceKind::Column;
}

}  // namespace

PlaceFact PlaceOf(const Model& m, int p) {
  PlaceFact fact;
  fact.Kind = KindOf(m, p);
  if (fact.Kind == PlaceKind::None) return fact;
  for (int q = 1; q <= GamePiles(m); ++q) {
    if (KindOf(m, q) != fact.Kind) continue;
    ++fact.OfKind;
    // The last update happens at p itself. If piles 2, 5 and 7 are of one kind, pile 5 gets Number
    // 2 and OfKind 3.
    if (q <= p) fact.Number = fact.OfKind;
  }
  // The Reserve lies outside the loop's range, so it is counted here, after the others.
  if (KindOf(m, kReservePile) == fact.Kind) {
    ++fact.OfKind;
    if (p == kReservePile) fact.Number = fact.OfKind;
  }
  return fact;
}

std::vector<CardsArrived> CardsArrivedSince(const PileContents& before, const Model& now) {
  std::vector<CardsArrived> arrived;
  auto look = [&](int p) {
    const Pile& was = before[p];
    const int wasCount = was.Count < 0 ? 0 : (was.Count > kMaxSlots ? kMaxSlots : was.Count);
    const int count = CountOf(now, p);
    int shared = 0;
    // Comparing card ids keeps a turned card from counting as new: slots 4, -9 becoming 4, 9, 12
    // share two, and just 12 has arrived.
    while (shared < wasCount && shared < count &&
           CardIdOf(was.Slot[shared + 1]) == CardIdOf(SlotOf(now, p, shared + 1))) {
      ++shared;
    }
    if (count > shared) arrived.push_back({p, SlotOf(now, p, shared + 1), count - shared});
  };
  for (int p = 1; p <= GamePiles(now); ++p) look(p);
  look(kReservePile);
  return arrived;
}
