// What kind of place each pile is, as its rule record tells it (a foundation, a stock, a waste,
// a cell, a column, a card of a pyramid, the discard pile, the Reserve), and which cards arrived
// where between two tables. The window words these facts for a screen reader.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/model.h"

enum class PlaceKind {
  None,        // not a pile of the game
  Foundation,  // FoundationMask
  Stock,       // deals onto a waste (a positive DealLink)
  Reserve,     // deals onto piles of the table (a negative DealLink), or pile 50
  Waste,       // a stock deals onto it
  Cell,        // holds one card
  Pyramid,     // blocked by other piles, or blocks one
  Discard,     // where pairs go (the game's PairDiscard)
  Column,      // every other pile of the table
};

struct PlaceFact {
  PlaceKind Kind = PlaceKind::None;
  int Number = 0;  // 1.. among the game's piles of its kind, in pile order
  int OfKind = 0;  // how many piles of that kind the game has
  bool operator==(const PlaceFact&) const = default;
};

// The kind and number of pile p (1..PileCount, or the Reserve, pile 50, while it holds cards).
PlaceFact PlaceOf(const Model& m, int p);

// Cards that came onto a pile: the first of them (a slot value, negative when face down), and
// how many.
struct CardsArrived {
  int Pile = 0;
  int32_t First = 0;
  int Count = 0;
  bool operator==(const CardsArrived&) const = default;
};

using PileContents = std::array<Pile, kPileTableSize>;

// The piles that gained cards since `before` (each pile's cards above the bottom ones both tables
// share, counted by card, face up or down), in pile order.
std::vector<CardsArrived> CardsArrivedSince(const PileContents& before, const Model& now);
