#include "engine/send_home.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/mouse.h"
#include "fixture.h"
#include "state/state_file.h"

namespace {

// The same move made by a drag: a press 10 pixels into the card, the run moved over the top
// card's place of pile `to`, and the release.
Model DraggedTo(Model m, int card, int to) {
  SilentScreen screen;
  const Sprite& s = m.Sprites[card];
  CardMouseDown(m, screen, card, false, Point{10, 10}, Point{s.Left + 10, s.Top + 10});
  const PileRule& r = m.PileRules[to];
  CardMouseMove(m, screen, true, Point{r.Left + m.DragAnchor.X, r.Top + m.DragAnchor.Y}, 2000,
                2000);
  CardMouseUp(m, screen);
  return m;
}

// Sol: the Ace of diamonds on foundation 2; pile 7 ends in the Ace of hearts over a face-down
// King, pile 8 in the two of diamonds over the three of spades, pile 9 in the nine of clubs;
// the stock holds a face-down Ace, the waste the Ace of clubs.
Model SolHomes(bool autoplay) {
  Model m = SolTable();
  Lay(m, 2, {Card(1, kDiamonds)});
  Lay(m, 5, {-Card(1, kSpades)});
  Lay(m, 6, {Card(1, kClubs)});
  Lay(m, 7, {-Card(13, kClubs), Card(1, kHearts)});
  Lay(m, 8, {Card(3, kSpades), Card(2, kDiamonds)});
  Lay(m, 9, {Card(9, kClubs)});
  m.AutoplayOn = autoplay;
  return m;
}

// The first deal of an entry, from number 1 on, whose table has `card` as the face-up top card
// of a pile the test names; the card is returned through `card`.
Model FirstDealWith(int kind, int variant, const std::function<int(const Model&)>& find,
                    int& card) {
  for (int number = 1; number <= 500; ++number) {
    Model m = FreshDeal(kind, variant, number);
    card = find(m);
    if (card != 0) return m;
  }
  card = 0;
  return Model{};
}

// A face-up top card of piles first..last of the given rank, else 0.
std::function<int(const Model&)> TopOfRank(int rank, int first, int last) {
  return [=](const Model& m) {
    for (int p = first; p <= last; ++p) {
      const int top = TopCard(m, p);
      if (top > 0 && m.Cards[top].Rank == rank) return top;
    }
    return 0;
  };
}

struct HomeCase {
  std::string name;
  std::function<Model(int&)> table;  // sets the card to double-click
  int home;                          // the pile it goes to; 0: nothing happens
};

TEST(SendHome, GoesWhereTheSameDragGoesOrNothingHappens) {
  const HomeCase cases[] = {
      {"Ace from a column, turning up the card under it",
       [](int& c) {
         c = Card(1, kHearts);
         return SolHomes(false);
       },
       1},
      {"next card, past a foundation that refuses it",
       [](int& c) {
         c = Card(2, kDiamonds);
         return SolHomes(false);
       },
       2},
      {"Ace from the waste, autoplay after it",
       [](int& c) {
         c = Card(1, kClubs);
         return SolHomes(true);
       },
       1},
      {"a card no foundation takes",
       [](int& c) {
         c = Card(9, kClubs);
         return SolHomes(false);
       },
       0},
      {"a card under another",
       [](int& c) {
         c = Card(3, kSpades);
         return SolHomes(false);
       },
       0},
      {"a face-down stock card",
       [](int& c) {
         c = Card(1, kSpades);
         return SolHomes(false);
       },
       0},
      {"FreeCell Ace at the foot of a column",
       [](int& c) { return FirstDealWith(kFreeCell, 4, TopOfRank(1, 5, 12), c); }, 1},
      {"Pyramid 13 King, taken away alone",
       [](int& c) { return FirstDealWith(kPyramid13, 1, TopOfRank(13, 22, 28), c); }, -1},
      {"Spider has no foundations",
       [](int& c) {
         c = TopCard(FreshDeal(kSpider, 1, 3), 1);
         return FreshDeal(kSpider, 1, 3);
       },
       0},
  };
  for (const HomeCase& k : cases) {
    SCOPED_TRACE(k.name);
    int card = 0;
    const Model before = k.table(card);
    ASSERT_NE(card, 0);
    Model m = before;
    SilentScreen screen;
    const bool sent = SendHome(m, screen, card);
    if (k.home == 0) {
      EXPECT_FALSE(sent);
      EXPECT_TRUE(m == before);
      continue;
    }
    ASSERT_TRUE(sent);
    // A King taken away is dragged back onto its own place.
    const int to = k.home > 0 ? k.home : FindCard(before, card).Pile;
    const Model dragged = DraggedTo(before, card, to);
    EXPECT_GT(m.HistoryTop, before.HistoryTop);
    EXPECT_EQ(m.MoveCount, dragged.MoveCount);
    EXPECT_EQ(m.History, dragged.History);
    EXPECT_TRUE(EncodeState(m) == EncodeState(dragged)) << "the same saved bytes";
    EXPECT_EQ(FindCard(m, card).Pile, k.home > 0 ? k.home : m.Game.PairDiscard);
    EXPECT_EQ(m.DragCard, 0);
    EXPECT_TRUE(InStep(m));
  }
}

// Sol: pile 7 ends in the seven of clubs, pile 12 in the eight of hearts, pile 11 is empty
// (Kings only); FreeCell's empty columns and cells take any card.
TEST(BestPlace, FoundationFirstThenAPileWithCardsThenAnEmptyOne) {
  struct Case {
    std::string name;
    Model table;
    int card;
    int place;
  };
  Model sol = SolTable();
  Lay(sol, 7, {Card(7, kClubs)});
  Lay(sol, 13, {Card(13, kSpades)});
  Lay(sol, 12, {Card(8, kHearts)});
  Lay(sol, 10, {Card(1, kHearts)});
  Model freeCell = FreeCellTable();
  Lay(freeCell, 6, {Card(9, kSpades), Card(7, kClubs)});
  Lay(freeCell, 9, {Card(8, kDiamonds)});
  Model freeCellNoTarget = FreeCellTable();
  Lay(freeCellNoTarget, 6, {Card(9, kSpades), Card(7, kClubs)});
  const Case cases[] = {
      {"Ace to a foundation", sol, Card(1, kHearts), 1},
      {"a card to the pile that builds on it", sol, Card(7, kClubs), 12},
      {"a King whose only place is an empty pile", sol, Card(13, kSpades), 8},
      {"a pile with cards before an earlier empty column", freeCell, Card(7, kClubs), 9},
      {"else the first empty pile", freeCellNoTarget, Card(7, kClubs), 5},
      {"a card nothing takes", sol, Card(8, kHearts), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Model m = k.table;
    SilentScreen screen;
    const Sprite& s = m.Sprites[k.card];
    CardMouseDown(m, screen, k.card, false, Point{}, Point{s.Left, s.Top});
    ASSERT_EQ(m.DragCard, k.card);
    EXPECT_EQ(BestPlace(m), k.place);
    SendToBestPlace(m, screen);
    EXPECT_EQ(m.DragCard, 0);
    EXPECT_TRUE(InStep(m));
    if (k.place == 0) {
      EXPECT_TRUE(Shot(m) == Shot(k.table)) << "back where it was";
      EXPECT_EQ(m.HistoryTop, 0);
    } else {
      EXPECT_EQ(FindCard(m, k.card).Pile, k.place);
      EXPECT_EQ(m.History[m.HistoryTop].To, k.place);
    }
  }
}

TEST(DropOnPile, RefusedRunGoesBackAndPutBackRecordsNothing) {
  Model m = SolTable();
  Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts)});
  Lay(m, 8, {Card(10, kClubs)});
  Lay(m, 9, {Card(10, kHearts)});
  const TableShot before = Shot(m);
  SilentScreen screen;
  const int nine = Card(9, kSpades);
  for (const int pile : {8, 7, 0}) {  // same colour, its own pile, no pile
    CardMouseDown(m, screen, nine, false, Point{}, Point{84, 163});
    ASSERT_EQ(m.DragCard, nine);
    DropOnPile(m, screen, pile);
    EXPECT_EQ(m.DragCard, 0);
    EXPECT_TRUE(Shot(m) == before) << "pile " << pile;
    EXPECT_EQ(m.HistoryTop, 0);
  }
  CardMouseDown(m, screen, nine, false, Point{}, Point{84, 163});
  PutBackRun(m);
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_TRUE(Shot(m) == before);
  CardMouseDown(m, screen, nine, false, Point{}, Point{84, 163});
  DropOnPile(m, screen, 9);
  EXPECT_EQ(Contents(m, 9), (std::vector<int>{Card(10, kHearts), nine, Card(8, kHearts)}));
  EXPECT_EQ(m.History[m.HistoryTop], (UndoRecord{7, -9, 2}));
  EXPECT_TRUE(InStep(m));
}

}  // namespace
