// The soak: every game entry, many game numbers, thousands of random gestures each, with the
// table checked after every action. ZDZ_SOAK_SCALE multiplies the games played (make soak).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "soak/golf.h"
#include "soak/soak_game.h"
#include "soak/state_reload.h"

// Names the entry in the test's output.
void PrintTo(const GameEntry& entry, std::ostream* out) { *out << entry.Name; }

namespace {

int Scale() {
  const char* text = std::getenv("ZDZ_SOAK_SCALE");
  const int scale = text == nullptr ? 1 : std::atoi(text);
  return scale < 1 ? 1 : scale;
}

// Writes the played list beside the test and says how to replay it.
std::string Describe(const SoakReport& report, uint64_t seed) {
  const GameStart& start = report.game.start;
  const std::string path =
      "soak-failure-" + start.entryName + "-" + std::to_string(start.number) + ".txt";
  std::ofstream file(path);
  std::ostringstream text;
  text << "seed " << seed << ", " << report.game.actions.size() << " actions\n";
  for (const std::string& fault : report.faults) text << "# " << fault << "\n";
  const std::vector<std::string> lines = FormatPlayedGame(report.game);
  for (const std::string& line : lines) file << line << "\n";
  const size_t shown = 400;
  if (lines.size() > shown) text << "(the last " << shown << " lines of " << path << ")\n";
  for (size_t i = lines.size() > shown ? lines.size() - shown : 0; i < lines.size(); ++i) {
    text << lines[i] << "\n";
  }
  text << "replay: test_soak --replay " << path << "\n";
  return text.str();
}

class SoakEntry : public testing::TestWithParam<GameEntry> {};

TEST_P(SoakEntry, RandomPlayKeepsTheTableSound) {
  const GameEntry& entry = GetParam();
  const int games = 16 * Scale();
  SoakPlan plan;
  plan.gestures = 3000;
  plan.reload = ReloadThroughStateFile;
  plan.reloadPercent = 2;
  SoakStats total;
  Draw numbers(SeedOf(entry.Name));
  for (int i = 0; i < games; ++i) {
    const int32_t number = i == 0 ? 1 : (i == 1 ? 99999 : 1 + numbers.Below(99999));
    const GameStart start{entry.Name, number, i % 3 != 1};
    const uint64_t seed = numbers.Next() * 7919ull + static_cast<uint64_t>(i);
    const SoakReport report = SoakGame(start, seed, plan);
    ASSERT_TRUE(report.faults.empty()) << Describe(report, seed);
    total.Add(report.stats);
  }
  std::cout << entry.Name << ": " << games << " games, " << total.gestures << " gestures, "
            << total.actions << " actions, " << total.moves << " moves counted, "
            << total.historyChecks << " whole-history checks, " << total.reloads
            << " reloads, longest history " << total.longestHistory << ", foundation cards "
            << total.foundationCards << ", Spider suits removed " << total.suitsRemoved << "\n";
  // The player gets somewhere: moves are made, and cards reach the foundations in the games that
  // have them (and in one-suit Spider, whole suits leave).
  EXPECT_GT(total.moves, total.gestures / 4);
  if (std::string(entry.Name) == "Spider11") {
    EXPECT_GT(total.suitsRemoved, 0);
  }
  if (FreshDeal(entry.Kind, entry.Variant, 1).FoundationMask != 0) {
    EXPECT_GT(total.foundationCards, 2 * games);
  }
}

// Long games of moves and stock clicks with little undo and no Deal command: the history fills
// up to its 5000 records, drops its oldest, and every record it keeps still undoes and redoes.
TEST_P(SoakEntry, LongGamesKeepEveryRecordUndoable) {
  const GameEntry& entry = GetParam();
  SoakPlan plan;
  plan.gestures = 10000;
  plan.historyCheckPercent = 0;
  plan.mix = GestureMix::LongHistory();
  SoakStats total;
  for (int i = 0; i < Scale(); ++i) {
    const GameStart start{entry.Name, 4711 + i, i % 2 == 1};
    const uint64_t seed = 1000003ull * static_cast<uint64_t>(i + 1);
    const SoakReport report = SoakGame(start, seed, plan);
    ASSERT_TRUE(report.faults.empty()) << Describe(report, seed);
    total.Add(report.stats);
  }
  std::cout << entry.Name << ": " << total.actions << " actions, longest history "
            << total.longestHistory << "\n";
  // Where every move is for good (the Pyramids, Golf) the moves run out long before; every
  // other game fills the history.
  const std::string name = entry.Name;
  if (name != "Pyramid131" && name != "Pyramid111" && name != kGolfEntry.Name) {
    EXPECT_EQ(total.longestHistory, kHistorySize);
  }
}

std::string EntryName(const testing::TestParamInfo<GameEntry>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(AllEntries, SoakEntry, testing::ValuesIn(kGameEntries), EntryName);
// A game outside the menu, registered by the test's main: one deal routine and one row.
INSTANTIATE_TEST_SUITE_P(Registered, SoakEntry, testing::Values(kGolfEntry), EntryName);

}  // namespace
