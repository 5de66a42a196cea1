// The counting rules of the statistics, as a table of games played step by step: each step
// changes the table as a command or a gesture would, and the counting looks at it at rest.
#include "state/counting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/history.h"
#include "engine/stock.h"
#include "games/deal_fixture.h"
#include "games/game_entries.h"
#include "games/won.h"

namespace {

enum class Step {
  Move,        // a move: the counter rises
  Win,         // the last move clears what the game must clear
  Undo,        // the win taken back: the counter rises, the table is not won
  New,         // New: another number of the same entry
  Select,      // Select Game: a number typed in
  OtherEntry,  // another entry of the menu
  Restart,     // the same deal again
  Reserve,     // a row dealt from the Reserve (Spider), no counter
  Quit,        // the window closes and the program starts again with the table restored
};

// The table of a step, built from what the window would show after it.
class Table {
 public:
  explicit Table(const char* entry, int32_t number) : entry_(entry), m_(Deal(entry, number)) {}

  void Apply(Step step) {
    switch (step) {
      case Step::Move:
        m_.MoveCount += 1;
        break;
      case Step::Win:
        unwon_ = m_;
        m_.MoveCount += 1;
        ClearWhatMustBeCleared(m_);
        break;
      case Step::Undo: {
        const int32_t moves = m_.MoveCount + 1;
        m_ = unwon_;
        m_.MoveCount = moves;
        break;
      }
      case Step::New:
        m_ = Deal(entry_, m_.GameNumber + 1);
        break;
      case Step::Select:
        m_ = Deal(entry_, 4711);
        break;
      case Step::OtherEntry:
        entry_ = std::string(entry_) == "Sol1" ? "Freecell1" : "Sol1";
        m_ = Deal(entry_, m_.GameNumber);
        break;
      case Step::Restart:
        m_ = Deal(entry_, m_.GameNumber);
        break;
      case Step::Reserve: {
        SilentScreen screen;
        DealFromReserve(m_, screen);
        break;
      }
      case Step::Quit:
        break;
    }
  }

  const Model& model() const { return m_; }
  const char* entry() const { return entry_; }

 private:
  static Model Deal(const char* entry, int32_t number) {
    const GameEntry& e = EntryNamed(entry);
    return FreshDeal(e.Kind, e.Variant, number);
  }

  const char* entry_;
  Model m_;
  Model unwon_;
};

struct Case {
  const char* name;
  const char* entry;
  std::vector<Step> steps;
  EntryStatistics expected;  // of the entry the game started with
  int wins_seen = 0;         // how many times the table became won before the counting's eyes
};

using S = Step;
const Case kCases[] = {
    {"NoMoveNoGame", "Sol1", {S::New, S::Restart, S::OtherEntry}, {0, 0, 0, 0, 0}},
    {"AMoveIsAGame", "Sol1", {S::Move}, {1, 0, 0, 0, 0}},
    {"Win", "Sol1", {S::Move, S::Win}, {1, 1, 1, 1, 2}, 1},
    {"UndoAndWinAgainCountsOnce", "Sol1", {S::Move, S::Win, S::Undo, S::Win}, {1, 1, 1, 1, 2}, 2},
    {"LeavingAWonGameIsNoLoss", "Sol1", {S::Move, S::Win, S::New}, {1, 1, 1, 1, 2}, 1},
    {"AbandonByNew", "Sol1", {S::Move, S::Win, S::New, S::Move, S::New}, {2, 1, 0, 1, 2}, 1},
    {"AbandonBySelect", "Sol1", {S::Move, S::Win, S::New, S::Move, S::Select}, {2, 1, 0, 1, 2}, 1},
    {"AbandonByOtherEntry",
     "Sol1",
     {S::Move, S::Win, S::New, S::Move, S::OtherEntry},
     {2, 1, 0, 1, 2},
     1},
    {"AbandonByRestart",
     "Sol1",
     {S::Move, S::Win, S::Restart, S::Move, S::Restart},
     {2, 1, 0, 1, 2},
     1},
    {"StreakAndFewest",
     "Sol1",
     {S::Move, S::Move, S::Win, S::New, S::Move, S::Win, S::New, S::Move, S::New},
     {3, 2, 0, 2, 2},
     2},
    {"RestoredAtStartIsTheSameGame", "Sol1", {S::Move, S::Quit, S::Move, S::Quit}, {1, 0, 0, 0, 0}},
    {"RestoredThenWon", "Sol1", {S::Move, S::Quit, S::Win, S::Quit, S::New}, {1, 1, 1, 1, 2}, 1},
    {"RestoredThenAbandoned",
     "Sol1",
     {S::Move, S::Win, S::New, S::Move, S::Quit, S::New},
     {2, 1, 0, 1, 2},
     1},
    {"AReserveDealIsAMove", "Spider11", {S::Reserve, S::Restart}, {1, 0, 0, 0, 0}},
    {"RestartAfterOnlyAReserveDeal",
     "Spider11",
     {S::Reserve, S::Restart, S::Reserve},
     {2, 0, 0, 0, 0}},
};

class Counting : public ::testing::TestWithParam<Case> {};

TEST_P(Counting, FollowsTheRules) {
  const Case& c = GetParam();
  Table table(c.entry, 1);
  Statistics stats{};
  GameInPlay game;
  const int entry = EntryIndex(table.model().GameKind, table.model().GameVariant);
  int winsSeen = 0;
  CountSettledTable(game, stats, table.model());
  for (Step step : c.steps) {
    table.Apply(step);
    if (step == Step::Quit) game = GameInPlay{};  // a new session knows only the table
    const Statistics before = stats;
    const CountResult result = CountSettledTable(game, stats, table.model());
    EXPECT_EQ(result.Changed, stats != before);
    winsSeen += result.JustWon ? 1 : 0;
  }
  const EntryStatistics& e = stats[entry];
  EXPECT_EQ(e, c.expected) << "played " << e.Played << " won " << e.Won << " streak "
                           << e.CurrentStreak << " best " << e.BestStreak << " fewest "
                           << e.FewestMoves;
  EXPECT_EQ(winsSeen, c.wins_seen);
  // No other entry is touched, except the one the game moved to, where no move was made.
  for (size_t i = 0; i < stats.size(); ++i) {
    if (static_cast<int>(i) != entry) {
      EXPECT_EQ(stats[i], EntryStatistics{}) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Counting, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Counting, ResetKeepsTheFiguresFittingTogether) {
  Table table("Freecell1", 7);
  Statistics stats{};
  GameInPlay game;
  CountSettledTable(game, stats, table.model());
  table.Apply(Step::Move);
  CountSettledTable(game, stats, table.model());
  stats = Statistics{};  // what Reset in the dialog does
  // The win of the game in play counts it as played too, so wins never outnumber games.
  table.Apply(Step::Win);
  CountSettledTable(game, stats, table.model());
  const EntryStatistics& e = stats[EntryIndex(kFreeCell, 4)];
  EXPECT_EQ(e.Played, 1);
  EXPECT_EQ(e.Won, 1);
  Statistics read{};
  EXPECT_TRUE(DecodeStatistics(EncodeStatistics(stats), read));
}

}  // namespace
