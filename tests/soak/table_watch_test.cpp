// The soak's checks can fail: each kind of damage to a sound table is reported, and a played list
// replays to exactly the table it was played to.
#include "soak/table_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/history.h"
#include "engine/piles.h"
#include "engine/title.h"
#include "soak/soak_game.h"

namespace {

// A fixed deal, so that piles 8, 9 and 10 hold the same cards in each test that damages them. The
// result of DealStart is dereferenced unchecked, so the entry name must be one it knows.
Model SolDeal() { return *DealStart(GameStart{"Sol1", 4711, false}); }

// The first face-up card of pile p, from the top.
int FaceUpCard(const Model& m, int p) { return CardIdOf(TopOf(m, p)); }

TEST(CheckTable, ReportsEveryKindOfDamage) {
  struct Case {
    const char* name;
    std::function<void(Model&)> damage;
  };
  // Most entries change one half of a pair that must agree: the sign of a slot but not the
  // sprite's face, the pile's Top but not its cards, MoveCount but not the title. PushCard puts
  // pile 9's top card on pile 8 without taking it from pile 9.
  const Case cases[] = {
      {"a card in two places", [](Model& m) { PushCard(m, 8, TopOf(m, 9)); }},
      {"a vanished card", [](Model& m) { DropCards(m, 9, 1); }},
      {"a card off its place", [](Model& m) { m.Sprites[FaceUpCard(m, 9)].Top += 1; }},
      {"a face-down card showing its face",
       [](Model& m) { m.Piles[9].Slot[m.Piles[9].Count] *= -1; }},
      {"a hidden card", [](Model& m) { m.Sprites[FaceUpCard(m, 9)].Visible = false; }},
      {"a card under the one below", [](Model& m) { m.Sprites[FaceUpCard(m, 9)].Stack = 0; }},
      {"a pile Top out of step", [](Model& m) { m.PileRules[9].Top += 18; }},
      {"history counters out of range", [](Model& m) { m.HistoryTop = 1; }},
      {"a stale title", [](Model& m) { m.MoveCount += 1; }},
      {"a drag left pending", [](Model& m) { m.DragCard = 1; }},
  };
  const Model dealt = SolDeal();
  const PileOrigins origins = RecordPileOrigins(dealt);
  // Without this a deal that is already unsound would let every case below pass.
  ASSERT_TRUE(CheckTable(dealt, origins).empty());
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one damage cannot be reported on account of an earlier
    // one.
    Model m = dealt;
    c.damage(m);
    EXPECT_FALSE(CheckTable(m, origins).empty()) << c.name;
  }
}

// Whether the watch reported a fault whose text holds `words`.
bool Reports(const TableWatch& watch, const std::string& words) {
  // A part of the text is enough, so tests need not repeat the action number and details around
  // it.
  for (const std::string& fault : watch.Faults()) {
    if (fault.find(words) != std::string::npos) return true;
  }
  return false;
}

TEST(TableWatch, ReportsAChangeNothingCountedOrRecorded) {
  Model m = SolDeal();
  TableWatch watch(m);
  // Pile 9 moved one pixel right, cards and all: in step, but nothing accounts for it.
  m.PileRules[9].Left += 1;
  // The cards move along with the pile, so the fault has to come from the comparison with the
  // settled table. Slots count from 1.
  for (int j = 1; j <= CountOf(m, 9); ++j) m.Sprites[CardIdOf(SlotOf(m, 9, j))].Left += 1;
  watch.Observe(m, Action::Of(Action::Kind::Undo));
  EXPECT_TRUE(Reports(watch, "nothing was counted or recorded")) << watch.Faults().size();
}

TEST(TableWatch, ReportsAHintThatCountsAMove) {
  Model m = SolDeal();
  TableWatch watch(m);
  // This call is the one change between the table the watch copied and the one it observes, so the
  // hint fault can come only from what it does to the counters.
  UpdateTitle(m);
  watch.Observe(m, Action::Of(Action::Kind::Hint));
  EXPECT_TRUE(Reports(watch, "the hint counted or recorded something"));
}

TEST(TableWatch, ReportsAHistoryThatDoesNotLeadBackToItsStart) {
  Model m = SolDeal();
  TableWatch watch(m);
  // The record of a move that never happened: undoing it takes pile 9's top card to pile 10.
  m.HistoryTop = m.HistoryEnd = 1;
  m.History[1] = UndoRecord{10, 9, 1};
  // The undo itself must succeed and leave a sound table, or CheckHistory returns before it
  // reaches the comparison with the baseline.
  watch.CheckHistory(m);
  EXPECT_TRUE(Reports(watch, "does not lead to the table the history started from"));
}

TEST(TableWatch, ReportsAReloadThatChangesARecord) {
  Model m = SolDeal();
  m.HistoryTop = m.HistoryEnd = 1;
  m.History[1] = UndoRecord{10, 9, 1};
  // Made after the record is in place, so the settled table holds Count 1 and the reloaded one
  // Count 2. All counters agree, which lets SavedFieldsDiffer get as far as record 1.
  TableWatch watch(m);
  Model reloaded = m;
  reloaded.History[1].Count = 2;
  watch.Observe(reloaded, Action::Of(Action::Kind::Reload));
  EXPECT_TRUE(Reports(watch, "the reloaded table differs: history record 1"));
}

TEST(PlayedList, ReadsBackWhatWasWritten) {
  SoakPlan plan;
  plan.gestures = 300;
  const SoakReport report = SoakGame(GameStart{"Four1", 77, true}, 5, plan);
  ASSERT_TRUE(report.faults.empty());
  const std::optional<PlayedGame> read = ParsePlayedGame(FormatPlayedGame(report.game));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->start, report.game.start);
  EXPECT_TRUE(read->actions == report.game.actions);
}

TEST(PlayedList, ReplaysToTheSameTable) {
  const GameStart start{"Spider11", 31, false};
  Model played = *DealStart(start);
  SilentScreen screen;
  RandomPlayer player(99);
  std::vector<Action> log;
  // The random choices are made here alone; the replay below has just the logged actions to go by.
  // One gesture can log several actions, such as a press and its release.
  for (int g = 0; g < 400; ++g) player.PlayGesture(played, screen, log);
  Model replayed = *DealStart(start);
  for (const Action& a : log) ApplyAction(replayed, screen, a);
  // Compares the whole models, so counters and title must match too, which SameTable would let
  // pass.
  EXPECT_TRUE(replayed == played);
  EXPECT_TRUE(ReplayGame(PlayedGame{start, log}).empty());
}

TEST(PlayedList, RefusesLinesItCannotRead) {
  // Lists with a bad second line begin with a good start line, so the refusal must come from the
  // second.
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"down 3 left 1 1 1 1"},            // no start line
      {"game NoSuchEntry 1 autoplay 0"},  // unknown entry
      {"game Sol1 1 autoplay 2"},         // autoplay neither 0 nor 1
      {"game Sol1 1 autoplay 0", "down 3 middle 1 1 1 1"},
      {"game Sol1 1 autoplay 0", "move held 1 1 800"},
      {"game Sol1 1 autoplay 0", "undo twice"},
      {"game Sol1 1 autoplay 0", "shuffle"},
  };
  for (const std::vector<std::string>& lines : lists) {
    EXPECT_FALSE(ParsePlayedGame(lines)) << (lines.empty() ? "" : lines.back());
  }
  const std::optional<PlayedGame> commented =
      ParsePlayedGame({"# a fault", "game Sol1 1 autoplay 1", "", "stock 4", "up"});
  ASSERT_TRUE(commented);
  // Of the five lines the comment, the start line and the blank one are no actions, which leaves
  // "stock 4" and "up".
  EXPECT_EQ(commented->actions.size(), 2u);
}

}  // namespace
