/*
 * Checks how cards come onto the table after the deal: a press on a stock, the empty stock's
 * placeholder taking the waste back, and the Deal command that feeds the columns from the Reserve.
 * The tests lay out a small table, make the engine call and then read the piles, the history, the
 * move count and the pauses and beeps the screen recorded. Where a call must do nothing, the table
 * or the whole Model is compared with a copy taken beforehand. A stock deal works on a press made
 * earlier, so ClickStock or SelectRun has to come before its result can be checked.
 */
#include "engine/stock.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/history.h"
#include "fixture.h"

namespace {

// Sol 3 with nine cards in the stock, the waste empty.
Model SolNineInStock() {
  Model m = SolTable(3);
  // The ranks run from 2 to 10 while the suits cycle, so no two cards are alike and a wrong order
  // shows. A negative id lies face down.
  for (int i = 0; i < 9; ++i) Lay(m, 5, {-Card(2 + i, 1 + i % 4)});
  return m;
}

TEST(DealFromStock, LastTwoCardsOfASolThreeStockGoTogether) {
  Model m = SolTable(3);
  // Lay puts the last card on top, so the Nine is dealt first and ends up beneath the Seven in the
  // waste.
  Lay(m, 5, {-Card(7, kHearts), -Card(9, kDiamonds)});
  RecordingScreen screen;
  ClickStock(m, screen, 5);
  EXPECT_EQ(Contents(m, 6), (std::vector{Card(9, kDiamonds), Card(7, kHearts)}));
  EXPECT_EQ(m.Piles[5].Count, 0);
  // The negative source marks a deal that turned its cards over. The count is 2, what was really
  // dealt, not the 3 that this variant deals at most.
  EXPECT_EQ(m.History[1], (UndoRecord{-5, 6, 2}));
  EXPECT_EQ(m.MoveCount, 1);
  EXPECT_EQ(screen.pauses, (std::vector{150, 150}));
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_EQ(m.PileRules[6].Top, 34);
  EXPECT_TRUE(InStep(m));
}

TEST(DealFromStock, RecycleThenThreeClicksDealTheFirstThreeClicksAgain) {
  Model m = SolNineInStock();
  const std::vector<int> stock = Contents(m, 5);
  RecordingScreen screen;
  // Three clicks of three cards empty the stock exactly and fill history records 1 to 3, which is
  // why the recycle below is record 4.
  for (int i = 0; i < 3; ++i) ClickStock(m, screen, 5);
  const std::vector<int> firstPass = Contents(m, 6);
  const int moves = m.MoveCount;
  screen.pauses.clear();
  // Placeholders count from 0 and piles from 1, so placeholder 4 is the outline under the stock,
  // pile 5.
  EmptyStockMouseDown(m, screen, 4);
  EXPECT_EQ(Contents(m, 5), stock);
  EXPECT_EQ(m.Piles[6].Count, 0);
  // Here the count is negative instead of the source: nine cards went back and were turned face
  // down on the way.
  EXPECT_EQ(m.History[4], (UndoRecord{6, 5, -9}));
  EXPECT_EQ(m.MoveCount, moves) << "a recycle is no move";
  EXPECT_EQ(screen.pauses, std::vector<int>(9, 80));
  EXPECT_TRUE(InStep(m));
  for (int i = 0; i < 3; ++i) ClickStock(m, screen, 5);
  EXPECT_EQ(Contents(m, 6), firstPass);
}

TEST(DealFromStock, FourReserveFillsTheFirstEmptyPileOfItsSet) {
  Model m = FourReserve();
  RecordingScreen screen;
  ClickStock(m, screen, 7);
  EXPECT_EQ(Contents(m, 9), (std::vector{Card(8, kHearts)}));
  EXPECT_EQ(m.Sprites[Card(8, kHearts)].Top, 145);
  EXPECT_EQ(m.History[1], (UndoRecord{-7, 9, 1}));
  EXPECT_TRUE(screen.pauses.empty());
  EXPECT_TRUE(InStep(m));

  // Pile 11 was the last empty column, so this card leaves the stock no target. The click must
  // then add no record and no move, and must still forget the press.
  Lay(m, 11, {Card(7, kSpades)});
  const TableShot full = Shot(m);
  ClickStock(m, screen, 7);
  EXPECT_EQ(Shot(m), full) << "piles 8 to 11 all hold cards";
  EXPECT_EQ(m.HistoryTop, 1);
  EXPECT_EQ(m.MoveCount, 1);
  EXPECT_EQ(m.DragCard, 0);
}

TEST(DealFromStock, FaceDownCardOfAPileThatIsNoStockDealsNothing) {
  Model m = SolTable();
  Lay(m, 7, {-Card(4, kSpades), Card(9, kSpades)});
  ASSERT_EQ(SelectRun(m, Card(4, kSpades)), PickUp::FaceDown);
  // A negative DragCard is a pending press on a face-down card. It is set by hand so that
  // DealFromStock gets past that point and has to notice that pile 7 is a column.
  m.DragCard = -Card(4, kSpades);
  Model want = m;
  want.DragCard = 0;
  SilentScreen screen;
  DealFromStock(m, screen);
  EXPECT_TRUE(m == want);
}

TEST(DealFromStock, PressThatNoLongerMatchesTheStockDealsNothing) {
  Model m = SolNineInStock();
  // TopCard gives the stored value, negative for a face-down card, so the minus sign turns it back
  // into a card id.
  ASSERT_EQ(SelectRun(m, -TopCard(m, 5)), PickUp::FaceDown);
  m.Piles[5].Count -= 1;  // the pressed card is no longer the stock's top card
  const TableShot before = Shot(m);
  SilentScreen screen;
  DealFromStock(m, screen);
  EXPECT_EQ(Shot(m), before);
  EXPECT_EQ(m.HistoryTop, 0);
}

TEST(DealFromStock, AutoplayFollowsTheDealAndIsRecordedAfterIt) {
  Model m = SolTable(1);
  Lay(m, 5, {-Card(2, kClubs), -Card(1, kHearts)});
  m.AutoplayOn = true;
  SilentScreen screen;
  ClickStock(m, screen, 5);
  // The Ace is dealt to the waste and autoplay takes it on to foundation 1 within the same click.
  // The deal has to be record 1 and the autoplay move record 2, because undo goes back from the
  // newest record and must return the Ace to the waste before the stock.
  EXPECT_EQ(Contents(m, 1), (std::vector{Card(1, kHearts)}));
  EXPECT_EQ(m.HistoryTop, 2);
  EXPECT_EQ(m.History[1], (UndoRecord{-5, 6, 1}));
  EXPECT_EQ(m.History[2], (UndoRecord{6, 1, 1}));
}

TEST(EmptyStockMouseDown, RefusesEverythingButAnEmptyStockWithAWaste) {
  struct Case {
    const char* name;
    int placeholder;
    void (*change)(Model&);
  };
  // Each row spoils one condition on a table that could otherwise recycle. In the row for
  // placeholder 10, PanelCount is raised to 99 so that only the size of the placeholder table
  // itself can refuse the index.
  const Case cases[] = {
      {"no-entry flag", 4, [](Model& m) { m.PlaceholderFlags[4] |= kPlaceholderNoRecycle; }},
      {"hidden placeholder", 4, [](Model& m) { m.Placeholders[4].Visible = false; }},
      {"placeholder without the stock click", 5, [](Model&) {}},
      {"placeholder beyond PanelCount", 4, [](Model& m) { m.PanelCount = 4; }},
      {"negative placeholder", -1, [](Model&) {}},
      {"placeholder beyond the table", 10, [](Model& m) { m.PanelCount = 99; }},
      {"stock still holds a card", 4, [](Model& m) { Lay(m, 5, {-Card(13, kClubs)}); }},
      {"waste empty", 4, [](Model& m) { m.Piles[6].Count = 0; }},
      {"no pile lies on the placeholder", 4, [](Model& m) { m.Placeholders[4].Left = 83; }},
      {"waste outside the game", 4, [](Model& m) { m.PileRules[5].DealLink = 4001; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m = SolTable(3);
    Lay(m, 6, {Card(3, kHearts), Card(13, kDiamonds)});
    c.change(m);
    m.DragCard = -Card(1, kHearts);  // a pending press is forgotten all the same
    // The copy is taken after the change and the press, so DragCard is the one field allowed to
    // differ afterwards.
    Model want = m;
    want.DragCard = 0;
    RecordingScreen screen;
    EmptyStockMouseDown(m, screen, c.placeholder);
    EXPECT_TRUE(m == want);
    EXPECT_TRUE(screen.pauses.empty());
  }
}

TEST(EmptyStockMouseDown, LiftedRunIsNotForgotten) {
  Model m = SolTable(3);
  Lay(m, 6, {Card(3, kHearts)});
  // A positive DragCard is a run in the hand, not a press. Stock and waste are ready for a recycle
  // here, so the lifted run alone has to stop it.
  m.DragCard = Card(3, kHearts);
  const Model lifted = m;
  SilentScreen screen;
  EmptyStockMouseDown(m, screen, 4);
  EXPECT_TRUE(m == lifted);
}

// Ten Spider columns of one card each and twenty cards in the Reserve.
Model SpiderWithReserve() {
  Model m = NewTable(kSpider, 10, 4, 104);
  for (int p = 1; p <= 10; ++p) Lay(m, p, Column(79 * p - 70, 45, RelDownSuit), {p});
  // Card 79 is pushed last and therefore leaves the Reserve first. Twenty cards over ten columns
  // make the two deals named in the caption.
  for (int c = 60; c < 80; ++c) {
    m.Piles[kReservePile].Slot[++m.Piles[kReservePile].Count] = c;
    m.Sprites[c].Top = ParkTop;
  }
  m.DealVisible = true;
  m.DealCaption = "Deal 2";
  // Values other than zero let the tests see that a deal clears the history but keeps the move
  // count.
  m.HistoryTop = m.HistoryEnd = 4;
  m.MoveCount = 9;
  return m;
}

TEST(DealFromReserve, SpiderDealsOneCardOntoEachColumn) {
  Model m = SpiderWithReserve();
  m.HintCursor = 302;
  RecordingScreen screen;
  DealFromReserve(m, screen);
  // Cards leave from the end of the Reserve: pile 1 gets 79, pile 2 gets 78 and pile 10 gets 70.
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(TopCard(m, p), 80 - p) << "pile " << p;
  EXPECT_EQ(m.Piles[kReservePile].Count, 10);
  EXPECT_EQ(m.DealCaption, "Deal 1");
  EXPECT_EQ(m.HistoryTop, 0);
  EXPECT_EQ(m.HistoryEnd, 0);
  EXPECT_EQ(m.MoveCount, 9);
  EXPECT_EQ(m.HintCursor, 0);
  EXPECT_EQ(screen.beeps, 0);
  EXPECT_TRUE(screen.pauses.empty());
  EXPECT_TRUE(InStep(m));
  DealFromReserve(m, screen);
  EXPECT_EQ(m.DealCaption, "Deal 0");
  const Model empty = m;
  DealFromReserve(m, screen);
  EXPECT_TRUE(m == empty) << "an empty Reserve changes nothing";
}

TEST(DealFromReserve, SpiderWithAnEmptyColumnBeepsAndDealsNothing) {
  Model m = SpiderWithReserve();
  m.Piles[7].Count = 0;
  const Model before = m;
  RecordingScreen screen;
  DealFromReserve(m, screen);
  EXPECT_EQ(screen.beeps, 1);
  EXPECT_TRUE(m == before);
}

TEST(DealFromReserve, EasthavenDealsSevenAtATimeAndTheRestLast) {
  Model m = NewTable(kEasthaven, 11);
  for (int p = 1; p <= 7; ++p) m.PileRules[p] = Column(91 * p - 7, 145, RelDownAlt);
  for (int c = 1; c <= 31; ++c) m.Piles[kReservePile].Slot[++m.Piles[kReservePile].Count] = c;
  SilentScreen screen;
  // The caption is the number of deals left, rounded up. After the first deal 24 of the 31 cards
  // remain, three full rows and a part, hence 4; the last deal has only 3 cards, which go to
  // columns 1 to 3.
  for (const char* caption : {"Deal 4", "Deal 3", "Deal 2", "Deal 1", "Deal 0"}) {
    DealFromReserve(m, screen);
    EXPECT_EQ(m.DealCaption, caption);
  }
  EXPECT_EQ(m.Piles[1].Count, 5);
  EXPECT_EQ(m.Piles[4].Count, 4);
  EXPECT_EQ(m.Sprites[TopCard(m, 4)].Top, 145 + 3 * 18);
  EXPECT_EQ(m.Piles[kReservePile].Count, 0);
  EXPECT_TRUE(InStep(m));
  const Model done = m;
  DealFromReserve(m, screen);
  EXPECT_TRUE(m == done);
}

TEST(DealFromReserve, AutoplayAfterTheDealIsRecordedAndUndoable) {
  Model m = NewTable(kEasthaven, 11);
  m.FoundationMask = 0xF00;
  for (int p = 1; p <= 7; ++p) m.PileRules[p] = Column(91 * p - 7, 145, RelDownAlt);
  for (int f = 8; f <= 11; ++f) m.PileRules[f] = Foundation(79 * f - 239);
  // The Ace is on top of the Reserve and goes to column 1, the Nine to column 2.
  for (int c : {Card(9, kClubs), Card(1, kHearts)}) {
    m.Piles[kReservePile].Slot[++m.Piles[kReservePile].Count] = c;
  }
  m.AutoplayOn = true;
  m.HistoryTop = m.HistoryEnd = 3;
  SilentScreen screen;
  DealFromReserve(m, screen);
  EXPECT_EQ(Contents(m, 8), (std::vector{Card(1, kHearts)}));
  // The three old records are dropped before autoplay adds its own, so the Ace's move becomes
  // record 1. Undoing it brings the Ace back to column 1, not to the Reserve.
  EXPECT_EQ(m.HistoryTop, 1);
  EXPECT_EQ(m.History[1], (UndoRecord{1, 8, 1}));
  UndoMove(m, screen);
  EXPECT_EQ(Contents(m, 1), (std::vector{Card(1, kHearts)}));
}

TEST(DealFromReserve, OtherGamesHaveNoDealCommand) {
  Model m = SpiderWithReserve();
  // Piles and Reserve stay ready for a Spider deal, so nothing but the game's rule can refuse the
  // command.
  m.Game = GameRuleOf(kSol, 1);  // no Deal row
  const Model before = m;
  RecordingScreen screen;
  DealFromReserve(m, screen);
  EXPECT_TRUE(m == before);
}

}  // namespace
