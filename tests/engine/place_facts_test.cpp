// Every pile of every game is a place of a kind its rule record tells, and cards that arrive on a
// pile are found by comparing two tables.
#include "engine/place_facts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixture.h"
#include "games/game_entries.h"
#include "games/new_game.h"

namespace {

using Kinds = std::map<PlaceKind, int>;
using K = PlaceKind;

TEST(PlaceOf, EveryEntryHasItsPlacesOnceEachNumberedInPileOrder) {
  const std::map<std::string, Kinds> expected = {
      {"Sol 3", {{K::Foundation, 4}, {K::Stock, 1}, {K::Waste, 1}, {K::Column, 7}}},
      {"Sol Double", {{K::Foundation, 8}, {K::Stock, 1}, {K::Waste, 1}, {K::Column, 10}}},
      {"FreeCell 4", {{K::Foundation, 4}, {K::Column, 8}, {K::Cell, 4}}},
      {"FreeCell 3", {{K::Foundation, 4}, {K::Column, 9}, {K::Cell, 3}}},
      {"Napoleon", {{K::Foundation, 4}, {K::Column, 16}}},
      {"Four 2",
       {{K::Foundation, 4}, {K::Stock, 1}, {K::Waste, 1}, {K::Reserve, 1}, {K::Column, 4}}},
      {"Spider 4", {{K::Column, 10}, {K::Reserve, 1}}},
      {"Easthaven", {{K::Column, 7}, {K::Foundation, 4}, {K::Reserve, 1}}},
      {"Grape", {{K::Foundation, 4}, {K::Stock, 1}, {K::Waste, 1}, {K::Column, 8}}},
      {"Pyramid 13",
       {{K::Pyramid, 28}, {K::Stock, 1}, {K::Waste, 1}, {K::Cell, 1}, {K::Discard, 1}}},
      {"Pyramid +1 -1", {{K::Pyramid, 28}, {K::Stock, 1}, {K::Waste, 1}}},
  };
  int checked = 0;
  for (const GameEntry& e : kGameEntries) {
    const Model m = FreshDeal(e.Kind, e.Variant, 1);
    Kinds kinds;
    std::map<PlaceKind, int> lastNumber;
    for (int p = 1; p <= kPileTableSize - 1; ++p) {
      const PlaceFact f = PlaceOf(m, p);
      if (p > m.PileCount && p != kReservePile) {
        EXPECT_EQ(f.Kind, K::None) << e.PlainName << " pile " << p;
        continue;
      }
      if (f.Kind == K::None) continue;  // the Reserve of a game without one
      ++kinds[f.Kind];
      EXPECT_EQ(f.Number, ++lastNumber[f.Kind]) << e.PlainName << " pile " << p;
      EXPECT_GE(f.OfKind, f.Number) << e.PlainName << " pile " << p;
    }
    for (int p = 1; p <= m.PileCount; ++p) {
      EXPECT_NE(PlaceOf(m, p).Kind, K::None) << e.PlainName << " pile " << p;
      EXPECT_EQ(PlaceOf(m, p).OfKind, kinds[PlaceOf(m, p).Kind]) << e.PlainName;
    }
    const auto want = expected.find(e.PlainName);
    if (want != expected.end()) {
      EXPECT_EQ(kinds, want->second) << e.PlainName;
      ++checked;
    }
  }
  EXPECT_EQ(checked, static_cast<int>(expected.size()));
}

TEST(CardsArrivedSince, NamesTheFirstCardOfEachPileThatGainedCards) {
  Model m = SolTable(3);
  Lay(m, 5, {-Card(2, kClubs), -Card(5, kSpades), -Card(9, kHearts), -Card(3, kDiamonds)});
  Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts)});
  Lay(m, 8, {Card(10, kHearts)});
  Lay(m, 1, {Card(1, kSpades)});
  const PileContents before = m.Piles;
  RecordingScreen screen;
  EXPECT_TRUE(CardsArrivedSince(before, m).empty());

  Drop(m, screen, Card(9, kSpades), 8);  // the run of two, and the four of clubs turned up
  EXPECT_EQ(CardsArrivedSince(before, m), (std::vector<CardsArrived>{{8, Card(9, kSpades), 2}}));

  ClickStock(m, screen, 5);  // three cards dealt onto the empty waste, in pile order before 8
  ASSERT_EQ(m.Piles[6].Count, 3);
  EXPECT_EQ(CardsArrivedSince(before, m),
            (std::vector<CardsArrived>{{6, m.Piles[6].Slot[1], 3}, {8, Card(9, kSpades), 2}}));

  // A pile whose cards were replaced from some slot on counts the new ones from there.
  PileContents other = m.Piles;
  other[8].Slot[2] = Card(7, kClubs);
  EXPECT_EQ(CardsArrivedSince(other, m)[0], (CardsArrived{8, Card(9, kSpades), 2}));
}

}  // namespace
