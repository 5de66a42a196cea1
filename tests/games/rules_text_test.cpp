// The How to Play text of every game kind against what the kind's deal sets up: the Deal
// command, the stock, foundations, what an empty column takes, and the variants of the menu.
#include "games/rules_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "deal_fixture.h"
#include "games/plain_name.h"
#include "games/won.h"

namespace {

bool Says(const char* text, const std::string& words) {
  return std::string(text).find(words) != std::string::npos;
}

class RulesOfEntry : public ::testing::TestWithParam<GameEntry> {};

TEST_P(RulesOfEntry, AgreeWithTheDealtTable) {
  const GameEntry& entry = GetParam();
  const KindRules* rules = RulesForKind(entry.Kind);
  ASSERT_NE(rules, nullptr);
  for (const char* part :
       {rules->Name, rules->Aim, rules->Layout, rules->Moves, rules->EmptyPiles, rules->Tips}) {
    EXPECT_STRNE(part, "");
  }
  const Model m = FreshDeal(entry.Kind, entry.Variant, 4711);

  EXPECT_EQ(*rules->Deal != '\0', m.DealVisible) << "the Deal command, where the game has it";
  bool stock = false;
  for (int p = 1; p <= m.PileCount; ++p) stock = stock || m.PileRules[p].DealLink != 0;
  EXPECT_EQ(*rules->Stock != '\0', stock);

  // How the game is won, as the won test decides it.
  const bool foundations = m.FoundationMask != 0;
  EXPECT_EQ(Says(rules->Aim, "won when every card is on the foundations"), foundations);
  if (entry.Kind == kSpider) {
    EXPECT_TRUE(Says(rules->Aim, "all eight suits"));
  }
  if (!foundations && entry.Kind != kSpider) {
    EXPECT_EQ(PilesToClear(m), ((uint64_t{1} << 29) - 2)) << "the 28 pyramid piles";
    EXPECT_TRUE(Says(rules->Aim, "28 cards of the pyramid are gone"));
  }

  // What an empty column takes: the first fanned pile that is not a foundation.
  int column = 0;
  for (int p = 1; p <= m.PileCount && column == 0; ++p) {
    if (m.PileRules[p].FanStep > 0 && (m.FoundationMask & (1 << p)) == 0) column = p;
  }
  ASSERT_NE(column, 0);
  switch (m.PileRules[column].EmptyRanks) {
    case 0x1000:
      EXPECT_TRUE(Says(rules->EmptyPiles, "takes only a King")) << rules->EmptyPiles;
      break;
    case 0x3FFF:
      EXPECT_TRUE(Says(rules->EmptyPiles, "takes any card")) << rules->EmptyPiles;
      break;
    case 0:
      EXPECT_TRUE(Says(rules->EmptyPiles, "take nothing")) << rules->EmptyPiles;
      break;
    default:  // Four: the rank below the first card's
      EXPECT_TRUE(Says(rules->EmptyPiles, "one rank below the base rank")) << rules->EmptyPiles;
  }

  // Kinds with several entries name each in their variants; the others have none to tell.
  int entries = 0;
  for (const GameEntry& other : kGameEntries) entries += other.Kind == entry.Kind;
  if (entries > 1) {
    EXPECT_TRUE(Says(rules->Variants, WithoutLetterSpacing(entry.Caption))) << rules->Variants;
  } else {
    EXPECT_STREQ(rules->Variants, "");
  }
}

INSTANTIATE_TEST_SUITE_P(AllEntries, RulesOfEntry, ::testing::ValuesIn(kGameEntries),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RulesText, OneEntryForEachOfTheTenKinds) {
  for (int32_t kind = 1; kind <= 10; ++kind) {
    ASSERT_NE(RulesForKind(kind), nullptr) << kind;
    EXPECT_EQ(RulesForKind(kind)->Kind, kind);
  }
  for (const GameEntry& entry : kGameEntries) EXPECT_NE(RulesForKind(entry.Kind), nullptr);
  EXPECT_EQ(RulesForKind(0), nullptr);
  EXPECT_EQ(RulesForKind(std::ranges::max(kGameEntries, {}, &GameEntry::Kind).Kind + 1), nullptr);
}

TEST(WithoutLetterSpacing, JoinsSpacedLettersAndKeepsTheRest) {
  const struct {
    const char* spaced;
    const char* plain;
  } cases[] = {
      {"S o l   3", "Sol 3"},
      {"S o l   D o u b l e", "Sol Double"},
      {"F o u r   2", "Four 2"},
      {"G r a p e", "Grape"},
      {"FreeCell  4", "FreeCell 4"},
      {"Napoleon  -  Easy", "Napoleon - Easy"},
      {"Pyramid   +1 -1", "Pyramid +1 -1"},
      {"Spider  2", "Spider 2"},
      {"S o l   3  \xC3\x92  # 4711 \xC3\x92 Moves = 12",
       "Sol 3 \xC3\x92 # 4711 \xC3\x92 Moves = 12"},
      {"  R e d o ", "Redo"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutLetterSpacing(c.spaced), c.plain) << c.spaced;
}

}  // namespace
