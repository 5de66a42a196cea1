/*
 * Checks the hint search and the way a hint is shown. FindHint looks for a move from HintCursor
 * onwards, and NextMove shows such a move on the screen and sets the cursor for the next press.
 * The cursor therefore carries state from one press to the next, while cards, rules, history and
 * move count must come out unchanged. Callbacks on the recording screen look at the table during
 * the pause, since the picture is gone once NextMove returns.
 */
#include "engine/hint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "fixture.h"

namespace {

// Sol: a run of three on pile 7 that fits on pile 8.
Model SolRunAndTen() {
  Model m = SolTable();
  // The face-down 4 ends the run, so it starts at slot 2 with the 9.
  Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
  Lay(m, 8, {Card(10, kHearts)});
  return m;
}

std::vector<std::pair<int, int>> ShownMoves(Model& m, int presses) {
  std::vector<std::pair<int, int>> shown;
  SilentScreen screen;
  for (int i = 0; i < presses; ++i) {
    // FindHint must come first: it leaves the cursor alone, so it reports the move that NextMove
    // is about to show. Asked afterwards, it would give the following one.
    const HintMove h = FindHint(m);
    shown.emplace_back(h.Source, h.Target);
    NextMove(m, screen);
  }
  return shown;
}

TEST(Hint, RunsThroughTheMovesInOrderAndStartsOver) {
  Model m = SolRunAndTen();
  Lay(m, 9, {Card(1, kHearts)});
  // The Ace fits on all four empty foundations, and each counts as a move of its own. That makes
  // five moves, and the sixth press wraps round to the first.
  EXPECT_EQ(ShownMoves(m, 6),
            (std::vector<std::pair<int, int>>{{7, 8}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {7, 8}}));
}

TEST(Hint, CursorPointsJustPastTheMoveShown) {
  Model m = SolRunAndTen();
  SilentScreen screen;
  NextMove(m, screen);
  // The cursor is (source - 1) * 100 plus the last target tried: source 7 and target 8 give 6 *
  // 100 + 8 = 608, so the next search begins at target 9.
  EXPECT_EQ(m.HintCursor, 608);

  Model ace = SolTable();
  Lay(ace, 13, {Card(1, kHearts)});
  ace.HintCursor = 1212;  // source 13 from target 13 on, then 1 to 12, then 13 again
  NextMove(ace, screen);
  EXPECT_EQ(ace.HintCursor, 1201) << "the Ace to foundation 1, found on the last pass";
}

TEST(Hint, SingleMoveIsShownAtEveryPress) {
  Model m = SolRunAndTen();
  EXPECT_EQ(ShownMoves(m, 3), (std::vector<std::pair<int, int>>{{7, 8}, {7, 8}, {7, 8}}));
}

TEST(Hint, NoMoveShowsNothingAndStartsOverNextTime) {
  Model m = SolTable();
  Lay(m, 7, {Card(9, kSpades)});
  m.HintCursor = 305;
  RecordingScreen screen;
  NextMove(m, screen);
  // A search that finds nothing resets the cursor, here from 305 to 0, so the next press begins at
  // the first source.
  EXPECT_EQ(m.HintCursor, 0);
  EXPECT_EQ(screen.repaints, 0);
  EXPECT_TRUE(screen.pauses.empty());
}

TEST(Hint, RunGlidesAsOnePictureAndEverythingIsAsBeforeAfterwards) {
  Model m = SolRunAndTen();
  const TableShot before = Shot(m);
  RecordingScreen screen;
  int rests = 0;
  screen.onPause = [&] {
    ++rests;
    const Sprite& run = m.Sprites[Card(9, kSpades)];
    EXPECT_EQ(run.Shows, Picture::Run);
    EXPECT_EQ(run.Run, (std::vector<RunLayer>{{Card(9, kSpades), false, 0},
                                              {Card(8, kHearts), false, 18},
                                              {Card(7, kClubs), false, 36}}));
    // Two fan steps of 18 and one card height of 96 make the 132 of the joined picture.
    EXPECT_EQ(run.Height, 18 * 2 + 96);
    EXPECT_EQ(run.Left, m.PileRules[8].Left);
    // A pile's Top is the place of its last card, so the run comes to rest one fan step below the
    // 10.
    EXPECT_EQ(run.Top, m.PileRules[8].Top + 18);
    EXPECT_FALSE(m.Sprites[Card(8, kHearts)].Visible);
    EXPECT_FALSE(m.Sprites[Card(7, kClubs)].Visible);
    EXPECT_FALSE(m.Sprites[DragSprite].Visible);
  };
  NextMove(m, screen);
  EXPECT_EQ(rests, 1);
  EXPECT_EQ(screen.pauses, (std::vector{200}));
  // Comparing whole shots shows that the borrowed sprite got back its place, height and picture
  // and that the hidden cards are shown again.
  EXPECT_EQ(Shot(m), before);
  EXPECT_TRUE(InStep(m));
  EXPECT_EQ(m.MoveCount, 0);
  EXPECT_EQ(m.HistoryTop, 0);
}

TEST(Hint, TopCardAloneGoesToAFoundationWhenTheRunFitsNowhere) {
  Model m = SolTable();
  Lay(m, 7, {Card(3, kSpades), Card(2, kHearts), Card(1, kClubs)});
  // The fields read: source, target, slot of the first card, number of cards, and that card. The
  // run from the 3 finds no place, as empty columns take only Kings, so the Ace in slot 3 is tried
  // alone.
  EXPECT_EQ(FindHint(m), (HintMove{7, 1, 3, 1, Card(1, kClubs)}));
}

TEST(Hint, RunIsCutToMaxPick) {
  Model m = SolRunAndTen();
  m.Piles[8].Slot[1] = Card(9, kClubs);
  SetCardPicture(m, Card(9, kClubs), kShowFace);
  m.PileRules[7].MaxPick = 2;
  // The full run begins with the 9 of spades, which does not fit on the 9 of clubs. Cut to two
  // cards it begins with the 8 in slot 3, which does.
  EXPECT_EQ(FindHint(m), (HintMove{7, 8, 3, 2, Card(8, kHearts)}));
}

TEST(Hint, FreeCellRunIsCutToWhatMayBeLifted) {
  Model m = FreeCellTable(4);
  for (int f = 1; f <= 4; ++f) Lay(m, f, {Card(13, f)});
  Lay(m, 5, {Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
  Lay(m, 6, {Card(8, kDiamonds)});
  Lay(m, 7, {Card(10, kHearts)});
  // Nine cards fill columns 8 to 12 and the four cells. With no pile empty only one card may be
  // lifted, so the run cannot go to the 10 on pile 7, but its 7 can go to the 8 on pile 6.
  const int fill[] = {Card(12, 1), Card(12, 2), Card(12, 3), Card(12, 4), Card(11, 1),
                      Card(11, 2), Card(11, 3), Card(11, 4), Card(5, 1)};
  for (int c = 8; c <= 16; ++c) Lay(m, c, {fill[c - 8]});
  ASSERT_EQ(EmptyCount(m), 0);
  EXPECT_EQ(FindHint(m), (HintMove{5, 6, 3, 1, Card(7, kClubs)}));
}

TEST(Hint, SourcesThatCannotGiveAreNeverOffered) {
  struct Case {
    const char* name;
    void (*change)(Model&);
  };
  const Case cases[] = {
      {"face-down card", [](Model& m) { m.Piles[7].Slot[1] = -Card(9, kSpades); }},
      {"MaxPick 0", [](Model& m) { m.PileRules[7].MaxPick = 0; }},
      // a damaged saved table: the run's first slot must not be counted from it
      {"least MaxPick", [](Model& m) { m.PileRules[7].MaxPick = INT32_MIN; }},
      {"blocked pile", [](Model& m) { m.PileRules[7].BlockMask = 0x100; }},
      {"foundation", [](Model& m) { m.FoundationMask |= 1 << 7; }},
  };
  for (const Case& c : cases) {
    Model m = SolTable();
    Lay(m, 7, {Card(9, kSpades)});
    Lay(m, 8, {Card(10, kHearts)});
    Lay(m, 9, {Card(11, kDiamonds)});
    // This shows that pile 7 gives a hint before the change, so the 0 afterwards comes from the
    // change. The red 10 does not fit on the red Jack and offers no move instead.
    ASSERT_EQ(FindHint(m).Source, 7) << c.name;
    c.change(m);
    EXPECT_EQ(FindHint(m).Source, 0) << c.name;
  }
}

TEST(Hint, RunIsNeverOfferedToItsOwnPile) {
  Model m = NewTable(kSpider, 10, 1, 104);
  PileRule rule = Column(9, 45, RelDownSuit);
  rule.BuildMask = RelDownSuit | RelUpSuit;  // the run's own top card takes its first card
  Lay(m, 1, rule, {Card(3, kSpades), Card(2, kSpades)});
  EXPECT_EQ(FindHint(m).Source, 0);
}

TEST(Hint, Pyramid13KingFlashesInsteadOfSliding) {
  Model m = NewTable(kPyramid13, 32, 1);
  const PileRule pyramid{
      .Left = 130, .Top = 220, .FanStep = 35, .BuildMask = RelSum13, .MaxPick = 1, .Capacity = 2};
  Lay(m, 22, pyramid, {Card(13, kHearts)});
  const TableShot before = Shot(m);
  RecordingScreen screen;
  screen.onPause = [&] {
    EXPECT_EQ(m.Sprites[Card(13, kHearts)].Shows, Picture::KingMask);
    EXPECT_EQ(m.Sprites[Card(13, kHearts)].FaceCard, Card(13, kHearts));
  };
  NextMove(m, screen);
  EXPECT_EQ(screen.pauses, (std::vector{200}));
  // One repaint means there was no slide: a King makes 13 alone and has no partner to move to.
  EXPECT_EQ(screen.repaints, 1);
  EXPECT_EQ(Shot(m), before);
  // 2200 stands for source 23 from its first target.
  EXPECT_EQ(m.HintCursor, 2200) << "the next search starts at the next source";
}

}  // namespace
