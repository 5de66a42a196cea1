/*
 * Checks how a game comes onto the table: at start-up through FormShow, from a menu entry through
 * ChooseGame, and again through New1Click and RestartGame1Click. The usual proof is to take the
 * kind, variant and number the model ended with, deal them afresh with FreshDeal and compare both
 * with SameTable. That works because the table depends on those three values alone, which the menu
 * tests check for each entry with one pair of numbers.
 */
#include "games/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "deal_fixture.h"
#include "games/generator.h"
#include "games/menu.h"

namespace {

// Counts repaints and how many card sprites were visible at each.
class RecordingScreen : public Screen {
 public:
  // Keeps a reference and no copy, so each repaint counts the sprites as they are at that moment;
  // the model has to outlive the screen.
  explicit RecordingScreen(const Model& m) : m_(m) {}
  void repaint() override {
    int visible = 0;
    for (const Sprite& s : m_.Sprites) visible += s.Visible;
    visibleAtRepaint.push_back(visible);
  }
  void pause(int) override {}
  void beep() override {}
  std::vector<int> visibleAtRepaint;

 private:
  const Model& m_;
};

}  // namespace

TEST(FormShow, StartsWithSolOneWhenNothingIsRestored) {
  Model m;
  SilentScreen screen;
  // The loader returns false to say that it restored nothing, and FormShow then deals a game
  // itself.
  FormShow(m, screen, [](Model&) { return false; });
  EXPECT_EQ(m.VersionText, "1.1");
  EXPECT_EQ(m.Pow2[1], 1);
  // Pow2[k] is 2^(k-1), so entry 32 is the sign bit and has to be compared as a negative int32_t.
  EXPECT_EQ(m.Pow2[32], static_cast<int32_t>(0x80000000u));
  EXPECT_EQ(m.GameKind, kSol);
  EXPECT_EQ(m.GameVariant, 1);
  EXPECT_GE(m.GameNumber, 1);
  EXPECT_LE(m.GameNumber, 99998);
  EXPECT_EQ(m.GameTitle, "S o l   1");
  // The number was drawn at random, so the expected table is built from whatever number the model
  // now holds.
  EXPECT_TRUE(SameTable(m, FreshDeal(kSol, 1, m.GameNumber)));
}

TEST(FormShow, ARestoredTableIsNotDealtOver) {
  Model m;
  SilentScreen screen;
  // Without this flag the test could pass with the loader never called, and its inner checks never
  // run.
  bool asked = false;
  FormShow(m, screen, [&](Model& seen) {
    asked = true;
    // The loader finds the defaults set and the sprites made.
    EXPECT_EQ(seen.GameKind, kSol);
    EXPECT_EQ(seen.GameVariant, 1);
    // Still 0 here: no number may be drawn before the loader has had its turn.
    EXPECT_EQ(seen.GameNumber, 0);
    EXPECT_EQ(seen.Sprites[57].FaceCard, 57);
    EXPECT_EQ(seen.Pow2[13], 0x1000);
    seen.GameTitle = "restored";
    return true;
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(m.GameTitle, "restored");
  // No piles and no game number show that nothing was dealt after the loader returned true.
  EXPECT_EQ(m.PileCount, 0);
  EXPECT_EQ(m.GameNumber, 0);
}

TEST(FormShow, NoLoaderMeansANewGame) {
  Model m;
  SilentScreen screen;
  FormShow(m, screen, nullptr);
  EXPECT_EQ(m.GameTitle, "S o l   1");
}

TEST(NewGame, ClearsWhatTheLastGameLeft) {
  // Spider with two suits leaves the most behind: rewritten suits, a second deck of sprites, a
  // visible Deal command and a filled reserve. The lines below add the history, drag sprite and
  // placeholder state that play would leave.
  Model m = FreshDeal(kSpider, 2, 77);
  m.HistoryTop = 3;
  m.HistoryEnd = 5;
  m.MoveCount = 40;
  m.HintCursor = 9;
  m.Sprites[DragSprite].Visible = true;
  m.Sprites[DragSprite].Shows = Picture::Run;
  m.Sprites[DragSprite].Run = {RunLayer{12, false, 0}, RunLayer{13, false, 18}};
  m.Placeholders[9] = Placeholder{5, 5, true, PlaceholderPicture::NoEntry, true};
  m.PlaceholderFlags[9] = 6;

  // Made after the old state is set up, so it records just the repaints of the change of game.
  RecordingScreen screen(m);
  ChooseGame(m, screen, EntryNamed("NAPOLEON2"));

  Model fresh;
  FillCardTable(fresh);
  EXPECT_EQ(m.Cards, fresh.Cards);  // Spider's suits are gone
  EXPECT_FALSE(m.DealVisible);
  EXPECT_EQ(m.Piles[kReservePile].Count, 0);
  EXPECT_EQ(m.HistoryTop, 0);
  EXPECT_EQ(m.HistoryEnd, 0);
  EXPECT_EQ(m.MoveCount, 0);
  EXPECT_EQ(m.HintCursor, 0);
  EXPECT_FALSE(m.Sprites[DragSprite].Visible);
  EXPECT_EQ(m.Sprites[DragSprite].Shows, Picture::Face);
  EXPECT_EQ(m.Sprites[DragSprite].FaceCard, 0);
  EXPECT_TRUE(m.Sprites[DragSprite].Run.empty());
  // Napoleon uses cards 1 to 52, so the sprites of Spider's second deck must be hidden.
  for (int k = 53; k <= kMaxCardId; ++k) EXPECT_FALSE(m.Sprites[k].Visible) << k;
  for (int i = 4; i < kPlaceholderCount; ++i) {
    EXPECT_FALSE(m.Placeholders[i].Visible) << i;
    EXPECT_FALSE(m.Placeholders[i].StockClick) << i;
    EXPECT_EQ(m.Placeholders[i].Shows, PlaceholderPicture::Outline) << i;
    EXPECT_EQ(m.PlaceholderFlags[i], 0) << i;
  }
  EXPECT_TRUE(SameTable(m, FreshDeal(kNapoleon, 1, m.GameNumber)));

  // A repaint per sprite would be over a hundred; the last one shows the whole deal.
  ASSERT_FALSE(screen.visibleAtRepaint.empty());
  EXPECT_LT(screen.visibleAtRepaint.size(), 10u);
  // At the first repaint no card may show, neither one of the old game nor a half-dealt new one.
  EXPECT_EQ(screen.visibleAtRepaint.front(), 0);
  EXPECT_EQ(screen.visibleAtRepaint.back(), 52);
}

TEST(NewGame, AKindOrVariantNoMenuDealsIsDealtAsSolOne) {
  // Taken from the table, so the kind stays unknown when the menu gains entries.
  const int32_t pastLastKind = std::ranges::max(kGameEntries, {}, &GameEntry::Kind).Kind + 1;
  // Zero is a bad variant only for some kinds: Napoleon and Easthaven do deal a variant 0, Sol and
  // Four do not.
  const std::pair<int32_t, int32_t> unknown[] = {{0, 0},       {pastLastKind, 1}, {-3, 1},
                                                 {kSpider, 0}, {kSpider, -1},     {kFreeCell, 9},
                                                 {kSol, 0},    {kFour, 0}};
  for (const auto& [kind, variant] : unknown) {
    SCOPED_TRACE(testing::Message() << "kind " << kind << " variant " << variant);
    const Model m = FreshDeal(kind, variant, 321);
    EXPECT_EQ(m.GameKind, kSol);
    EXPECT_EQ(m.GameVariant, 1);
    // The fallback replaces kind and variant but keeps the number asked for.
    EXPECT_EQ(m.GameNumber, 321);
    EXPECT_TRUE(SameTable(m, FreshDeal(kSol, 1, 321)));
  }
}

TEST(Menu, EntriesInMenuOrder) {
  const char* captions[] = {
      "S o l   3",    "S o l   2",         "S o l   1",  "S o l   D o u b l e", "FreeCell   4",
      "FreeCell   3", "Napoleon  -  Easy", "Napoleon",   "F o u r   3",         "F o u r   2",
      "Spider   4",   "Spider   2",        "Spider   1", "Easthaven",           "Grape",
      "Pyramid   13", "Pyramid   +1 -1"};
  // The table may be longer than this list, but a shorter one would be read past its end below, so
  // the test stops here.
  ASSERT_GE(kGameEntries.size(), std::size(captions));
  for (size_t i = 0; i < std::size(captions); ++i) {
    EXPECT_STREQ(kGameEntries[i].Caption, captions[i]) << i;
    // Compares addresses, so it also fails if an earlier entry has the same kind and variant.
    EXPECT_EQ(FindGameEntry(kGameEntries[i].Kind, kGameEntries[i].Variant), &kGameEntries[i]);
  }
  EXPECT_EQ(FindGameEntry(kEasthaven, 1), nullptr);
}

TEST(Menu, SameKindVariantAndNumberGiveTheSameTable) {
  for (const GameEntry& entry : kGameEntries) {
    SCOPED_TRACE(entry.Name);
    // The whole models are compared here, while the check for a different number looks at the
    // table only.
    EXPECT_TRUE(FreshDeal(entry.Kind, entry.Variant, 4711) ==
                FreshDeal(entry.Kind, entry.Variant, 4711));
    EXPECT_FALSE(SameTable(FreshDeal(entry.Kind, entry.Variant, 4711),
                           FreshDeal(entry.Kind, entry.Variant, 4712)));
  }
}

TEST(Menu, RestartDealsTheSameGameAgain) {
  for (const GameEntry& entry : kGameEntries) {
    SCOPED_TRACE(entry.Name);
    Model m = FreshDeal(entry.Kind, entry.Variant, 2024);
    // A full copy, taken before the play below changes the model.
    const Model dealt = m;
    // Play a little: the top card of the first non-empty pile goes to pile 0's slot.
    for (int p = 1; p <= m.PileCount; ++p) {
      if (m.Piles[p].Count > 0) {
        m.Piles[p].Count -= 1;
        MoveSprite(m, 1, 0, 0);
        break;
      }
    }
    m.HistoryEnd = m.HistoryTop = 1;
    m.MoveCount = 1;
    SilentScreen screen;
    RestartGame1Click(m, screen);
    // Restart must keep the number; drawing a new one would deal another table.
    EXPECT_EQ(m.GameNumber, 2024);
    EXPECT_TRUE(SameTable(m, dealt));
  }
}

// 99999 can be typed but never drawn, so leaving it proves a new number was drawn.
TEST(Menu, NewAndGameEntriesDrawAnotherNumber) {
  Model m = FreshDeal(kFour, 2, kGameNumberLimit);
  SilentScreen screen;
  New1Click(m, screen);
  EXPECT_EQ(m.GameKind, kFour);
  EXPECT_EQ(m.GameVariant, 2);
  EXPECT_GE(m.GameNumber, 1);
  EXPECT_LT(m.GameNumber, kGameNumberLimit);
  EXPECT_TRUE(SameTable(m, FreshDeal(kFour, 2, m.GameNumber)));

  // Set back to the limit because New1Click has already drawn a lower number, and the check below
  // would then pass even if ChooseGame drew none.
  m.GameNumber = kGameNumberLimit;
  ChooseGame(m, screen, EntryNamed("Pyramid111"));
  EXPECT_EQ(m.GameKind, kPyramidPlusMinus);
  EXPECT_EQ(m.GameVariant, 1);
  EXPECT_LT(m.GameNumber, kGameNumberLimit);
  EXPECT_TRUE(SameTable(m, FreshDeal(kPyramidPlusMinus, 1, m.GameNumber)));
}
