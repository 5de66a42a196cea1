// Bounded access to piles, cards and card sprites. Every number the engine takes from the
// model as an index (a pile number, a count, a card id) goes through here, so no table,
// however it was filled, makes the engine read or write outside its arrays.
#pragma once

#include <cstdint>

#include "model/model.h"

// Piles 1..GamePiles(m) belong to the game (PileCount, at most 32).
inline int GamePiles(const Model& m) {
  return m.PileCount < 0 ? 0 : (m.PileCount > kMaxGamePiles ? kMaxGamePiles : m.PileCount);
}

inline bool IsGamePile(const Model& m, int p) { return p >= 1 && p <= GamePiles(m); }

inline bool IsPileIndex(int p) { return p >= 0 && p < kPileTableSize; }

// Count of pile p, within 0..104; 0 for a number that names no pile.
inline int CountOf(const Model& m, int p) {
  if (!IsPileIndex(p)) return 0;
  const int n = m.Piles[p].Count;
  return n < 0 ? 0 : (n > kMaxSlots ? kMaxSlots : n);
}

// The value in slot j of pile p (negative: face down); 0 outside slots 1..Count.
inline int32_t SlotOf(const Model& m, int p, int j) {
  return j >= 1 && j <= CountOf(m, p) ? m.Piles[p].Slot[j] : 0;
}

inline int32_t TopOf(const Model& m, int p) { return SlotOf(m, p, CountOf(m, p)); }

// The card id of a slot value, face up or down; 0 when it names no card.
inline int CardIdOf(int32_t value) {
  return value >= -kMaxCardId && value <= kMaxCardId ? (value < 0 ? -value : value) : 0;
}

inline int RankOf(const Model& m, int32_t value) {
  const int c = CardIdOf(value);
  return c == 0 ? 0 : m.Cards[c].Rank;
}

inline int SuitOf(const Model& m, int32_t value) {
  const int c = CardIdOf(value);
  return c == 0 ? 0 : m.Cards[c].Suit;
}

// Bit p - 1 of a set of piles (BlockMask, negative DealLink), counted only when the AND is
// positive as a signed number: pile 32's bit never counts.
inline bool HasPileBit(int32_t set, int p) { return p >= 1 && p <= 31 && ((set >> (p - 1)) & 1); }

// Bit r - 1 of a set of ranks (EmptyRanks).
inline bool HasRankBit(int32_t set, int rank) {
  return rank >= 1 && rank <= 13 && ((set >> (rank - 1)) & 1);
}

// Appends a slot value to pile p; a full pile takes nothing.
inline void PushCard(Model& m, int p, int32_t value) {
  if (!IsPileIndex(p) || CountOf(m, p) >= kMaxSlots) return;
  Pile& pile = m.Piles[p];
  pile.Count = CountOf(m, p) + 1;
  pile.Slot[pile.Count] = value;
}

// Takes the top slot value off pile p (0 when it is empty).
inline int32_t PopCard(Model& m, int p) {
  const int32_t value = TopOf(m, p);
  if (CountOf(m, p) > 0) m.Piles[p].Count = CountOf(m, p) - 1;
  return value;
}

// Lowers the count of pile p by n, never below 0.
inline void DropCards(Model& m, int p, int n) {
  if (!IsPileIndex(p)) return;
  const int left = CountOf(m, p) - n;
  m.Piles[p].Count = left < 0 ? 0 : left;
}
