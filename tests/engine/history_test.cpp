/*
 * Checks that undo and redo carry out history records exactly in both directions and leave the
 * model alone when a record cannot apply. HistoryTop is the last record done and HistoryEnd the
 * last one that redo can reach, so undo works on the record at HistoryTop and redo on the one
 * after it. The tests either play real moves and compare shots of the table, or write a record by
 * hand and compare whole models. Appending must keep both bounds in step, also when the history is
 * full.
 */
#include "engine/history.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/moves.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "fixture.h"

namespace {

Model SolWithTwoColumns() {
  Model m = SolTable();
  // The Queen beneath the run lies face up, so moving the 9 and 8 away turns nothing over. The
  // turn-up case changes just this card.
  Lay(m, 7, {-Card(4, kSpades), Card(12, kClubs), Card(9, kSpades), Card(8, kHearts)});
  Lay(m, 8, {Card(10, kHearts)});
  return m;
}

Model SolWithStock() {
  Model m = SolTable(3);
  Lay(m, 5,
      {-Card(2, kClubs), -Card(7, kHearts), -Card(9, kDiamonds), -Card(4, kSpades),
       -Card(11, kHearts)});
  Lay(m, 6, {Card(5, kClubs)});
  return m;
}

Model PyramidBottomRow() {
  Model m = NewTable(kPyramid13, 32, 1);
  // The 6 and 7 make 13 together and the King makes it alone; the 5 is there as a pile for the
  // King to be let go over.
  const int cards[] = {Card(6, kClubs), Card(7, kHearts), Card(13, kSpades), Card(5, kClubs)};
  for (int i = 0; i < 4; ++i) {
    Lay(m, 22 + i,
        PileRule{.Left = 130 + 80 * i,
                 .Top = 220,
                 .FanStep = 35,
                 .BuildMask = RelSum13,
                 .MaxPick = 1,
                 .Capacity = 2},
        {cards[i]});
  }
  Lay(m, 32, Heap(650, 45, 0), {Card(1, kHearts)});
  return m;
}

struct RecordKind {
  const char* name;
  std::function<Model()> table;
  std::function<void(Model&, Screen&)> act;
  UndoRecord record;
  int undoCounts;  // what an undo or a redo adds to MoveCount
};

TEST(UndoRedo, EveryRecordKindGoesBackAndForthExactly) {
  const RecordKind kinds[] = {
      {"move",
       SolWithTwoColumns,
       [](Model& m, Screen& s) { Drop(m, s, Card(9, kSpades), 8); },
       {7, 8, 2},
       1},
      {"move with turn-up",
       [] {
         Model m = SolWithTwoColumns();
         // The slot's sign and the sprite's picture must change together, or the InStep check
         // before the move fails.
         m.Piles[7].Slot[2] = -Card(12, kClubs);
         SetCardPicture(m, Card(12, kClubs), kShowBack);
         return m;
       },
       [](Model& m, Screen& s) { Drop(m, s, Card(9, kSpades), 8); },
       {7, -8, 2},
       1},
      {"stock deal", SolWithStock, [](Model& m, Screen& s) { ClickStock(m, s, 5); }, {-5, 6, 3}, 1},
      {"deal to a free pile",
       FourReserve,
       [](Model& m, Screen& s) { ClickStock(m, s, 7); },
       {-7, 9, 1},
       1},
      {"recycle",
       [] {
         Model m = SolWithStock();
         // Resetting the count is enough to empty the stock: a heap has no fan step, so its Top
         // never moved as cards were laid. The two cards added to the waste bring it to three,
         // hence the count of -3 in the record.
         m.Piles[5].Count = 0;
         Lay(m, 6, {Card(3, kHearts), Card(13, kDiamonds)});
         return m;
       },
       [](Model& m, Screen& s) { EmptyStockMouseDown(m, s, 4); },
       {6, 5, -3},
       0},
      {"pair removal",
       PyramidBottomRow,
       [](Model& m, Screen& s) { Drop(m, s, Card(6, kClubs), 23); },
       {2223, 32, 2},
       1},
      {"king removal",
       PyramidBottomRow,
       [](Model& m, Screen& s) { Drop(m, s, Card(13, kSpades), 25); },
       {24, 32, 1},
       1},
  };
  for (const RecordKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Model m = kind.table();
    ASSERT_TRUE(InStep(m));
    RecordingScreen screen;
    const TableShot before = Shot(m);
    kind.act(m, screen);
    // Every kind must produce exactly one record. Its signs tell the kinds apart: a negative
    // target is a turn-up, a negative source a stock deal, a negative count a recycle. A pair
    // packs both piles into the source, 22 * 100 + 23 = 2223.
    ASSERT_EQ(m.HistoryTop, 1);
    EXPECT_EQ(m.History[1], kind.record);
    const TableShot after = Shot(m);
    // Without a visible change the comparisons after undo and redo would prove nothing.
    ASSERT_NE(after, before);
    EXPECT_TRUE(InStep(m));

    const int moves = m.MoveCount;
    const size_t pauses = screen.pauses.size();
    // A nonzero cursor makes the reset visible, since a hint position found for the old table no
    // longer applies.
    m.HintCursor = 405;
    UndoMove(m, screen);
    EXPECT_EQ(Shot(m), before);
    EXPECT_TRUE(InStep(m));
    EXPECT_EQ(m.HistoryTop, 0);
    EXPECT_EQ(m.HistoryEnd, 1);
    // Undoing adds to the move count instead of taking the move back; only the recycle adds
    // nothing.
    EXPECT_EQ(m.MoveCount, moves + kind.undoCounts);
    EXPECT_EQ(m.HintCursor, 0);

    m.HintCursor = 405;
    RedoMove(m, screen);
    EXPECT_EQ(Shot(m), after);
    EXPECT_TRUE(InStep(m));
    EXPECT_EQ(m.HistoryTop, 1);
    EXPECT_EQ(m.MoveCount, moves + 2 * kind.undoCounts);
    EXPECT_EQ(m.HintCursor, 0);
    EXPECT_EQ(screen.pauses.size(), pauses) << "undo and redo never pause";
  }
}

TEST(UndoRedo, TwoMovesBackAndForthCountFourMoreMoves) {
  Model m = SolWithTwoColumns();
  Lay(m, 9, {Card(9, kClubs)});
  SilentScreen screen;
  Drop(m, screen, Card(9, kSpades), 8);
  Drop(m, screen, Card(8, kHearts), 9);
  const TableShot played = Shot(m);
  const int moves = m.MoveCount;
  UndoMove(m, screen);
  UndoMove(m, screen);
  UndoMove(m, screen);  // nothing left: no count
  // Three undos on two records count twice. The redos below do the same, which gives four in all.
  EXPECT_EQ(m.MoveCount, moves + 2);
  RedoMove(m, screen);
  RedoMove(m, screen);
  RedoMove(m, screen);  // nothing left: no count
  EXPECT_EQ(Shot(m), played);
  EXPECT_EQ(m.MoveCount, moves + 4);
}

TEST(UndoRedo, NewRecordEndsTheRedoRange) {
  Model m = SolWithTwoColumns();
  Lay(m, 9, {Card(9, kClubs)});
  SilentScreen screen;
  Drop(m, screen, Card(9, kSpades), 8);
  UndoMove(m, screen);
  ASSERT_EQ(m.HistoryEnd, 1);
  // The undo left record 1 open to redo. This drop writes over it and pulls HistoryEnd back to
  // HistoryTop, so the redo below has nothing to carry out.
  Drop(m, screen, Card(8, kHearts), 9);
  EXPECT_EQ(m.HistoryTop, 1);
  EXPECT_EQ(m.HistoryEnd, 1);
  const TableShot now = Shot(m);
  RedoMove(m, screen);
  EXPECT_EQ(Shot(m), now);
}

// Undo (or redo) of a lone record on a small Sol table changes nothing at all.
void ExpectRefused(const UndoRecord& record, bool undo) {
  Model m = SolTable();
  Lay(m, 7, {Card(12, kClubs), Card(9, kSpades)});
  Lay(m, 8, {Card(10, kHearts)});
  Lay(m, 5, {-Card(3, kHearts)});
  Lay(m, 6, {Card(4, kHearts)});
  m.History[1] = record;
  m.HistoryEnd = 1;
  // With HistoryTop at 1 undo meets the record, and with 0 redo does.
  m.HistoryTop = undo ? 1 : 0;
  // The whole model is compared, not just a shot, so a refusal may not touch the move count, hint
  // cursor or history bounds either.
  const Model before = m;
  SilentScreen screen;
  undo ? UndoMove(m, screen) : RedoMove(m, screen);
  EXPECT_TRUE(m == before);
}

TEST(UndoRedo, RecordThatDoesNotFitTheTableIsRefused) {
  struct Case {
    const char* name;
    UndoRecord record;
    bool undo;
  };
  // The counts are measured against two cards on pile 7 and one each on piles 5, 6 and 8. Undoing
  // {7, 8, 3}, for example, would take three cards from pile 8, which holds one. The INT_MIN rows
  // matter because negating that value to drop its sign overflows.
  const Case cases[] = {
      {"undo takes more cards than the pile holds", {7, 8, 3}, true},
      {"redo takes more cards than the pile holds", {8, 7, 3}, false},
      {"redo turn-up with no card beneath the run", {8, -9, 1}, false},
      {"pile beyond PileCount", {7, 14, 1}, true},
      {"pile zero", {0, 8, 1}, false},
      {"least integer as pile", {INT_MIN, 8, 1}, false},
      {"least integer as count", {7, 8, INT_MIN}, true},
      {"pair naming a pile beyond PileCount", {1408, 8, 2}, true},
      {"pair of three cards", {708, 9, 3}, false},
      {"recycle from a waste too short", {6, 5, -2}, false},
      {"recycle onto a stock too short", {6, 5, -2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.record, c.undo);
  }
}

// A damaged saved table can hold a record whose cards would go to the pile they are taken from:
// carried out, it would put a card on the pile twice and lose the one above it.
TEST(UndoRedo, RecordGivingCardsToTheirOwnPileIsRefused) {
  // Pairs are split by hundreds: 708 names piles 7 and 8, so with target 8 one of the cards would
  // go to the pile it came from.
  const UndoRecord records[] = {
      {7, 7, 2},    // a move
      {7, -7, 1},   // a move with turn-up
      {-5, 5, 1},   // a stock deal
      {6, 6, -1},   // a recycle
      {708, 8, 2},  // a pair whose second pile receives them
      {807, 8, 2},  // a pair whose first pile receives them
  };
  for (const UndoRecord& record : records) {
    SCOPED_TRACE(testing::Message() << record.From << " " << record.To << " " << record.Count);
    ExpectRefused(record, true);
    ExpectRefused(record, false);
  }
}

TEST(UndoRedo, NothingHappensWhileARunIsLifted) {
  Model m = SolWithTwoColumns();
  SilentScreen screen;
  Drop(m, screen, Card(9, kSpades), 8);
  UndoMove(m, screen);
  // A nonzero DragCard is what marks a run as lifted. After the undo above there is a record to
  // redo, so the redo is refused for this reason alone.
  m.DragCard = Card(9, kSpades);
  const Model lifted = m;
  RedoMove(m, screen);
  EXPECT_TRUE(m == lifted);
  m.DragCard = 0;
  // With the drag cleared the same redo goes through, which gives the undo below a record it could
  // otherwise carry out.
  RedoMove(m, screen);
  m.DragCard = Card(9, kSpades);
  const Model dropped = m;
  UndoMove(m, screen);
  EXPECT_TRUE(m == dropped);
}

TEST(UndoRedo, HistoryBoundsOutsideTheTableAreLeftAlone) {
  Model m = SolWithTwoColumns();
  SilentScreen screen;
  // Both bounds lie past the last record slot, so using them as an index would read beyond the
  // history. They must be neither followed nor corrected.
  m.HistoryTop = kHistorySize + 1;
  m.HistoryEnd = kHistorySize + 7;
  const Model before = m;
  UndoMove(m, screen);
  RedoMove(m, screen);
  EXPECT_TRUE(m == before);
}

TEST(AppendHistory, FullHistoryDropsItsOldestRecord) {
  Model m;
  // From carries the record's own number, so the shift can be read off: after one more append slot
  // 1 holds 2, and the slot before the last holds kHistorySize.
  for (int i = 1; i <= kHistorySize; ++i) AppendHistory(m, i, 0, 0);
  ASSERT_EQ(m.HistoryTop, kHistorySize);
  AppendHistory(m, 9999, 1, 1);
  EXPECT_EQ(m.HistoryTop, kHistorySize);
  EXPECT_EQ(m.HistoryEnd, kHistorySize);
  EXPECT_EQ(m.History[1].From, 2);
  EXPECT_EQ(m.History[kHistorySize - 1].From, kHistorySize);
  EXPECT_EQ(m.History[kHistorySize], (UndoRecord{9999, 1, 1}));
}

TEST(AppendHistory, ClearLeavesNothingToUndoOrRedo) {
  Model m = SolWithTwoColumns();
  SilentScreen screen;
  Drop(m, screen, Card(9, kSpades), 8);
  ClearHistory(m);
  // The copy is taken after the clear, so it holds the moved cards; undo and redo must leave them
  // where the drop put them.
  const Model cleared = m;
  UndoMove(m, screen);
  RedoMove(m, screen);
  EXPECT_TRUE(m == cleared);
}

}  // namespace
