/*
 * Compares the text dump of freshly dealt tables with known lines for game number 1. The text is
 * split into lines and the items are found by position, so a line added or dropped shifts
 * everything after it. Long lines are compared by their beginning only.
 */
#include "games/deal_dump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "deal_fixture.h"

namespace {

// A closing newline yields no extra empty line here, so the test has to check it on the text
// itself.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(DealDump, PrintsEveryItemOnItsOwnLine) {
  const std::string text = DealDumpText(FreshDeal(kSol, 3, 1));
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const std::vector<std::string> lines = Lines(text);
  // game, 13 piles, reserve, rules 0..13, 10 placeholders, suits
  ASSERT_EQ(lines.size(), 1u + 13 + 1 + 14 + 10 + 1);
  EXPECT_EQ(lines[0], "game 2 3 1 piles=13 cards=52 panels=6 foundations=0x1E title=\"S o l   3\"");
  EXPECT_EQ(lines[1], "pile 1:");
  EXPECT_EQ(lines[5].rfind("pile 5: -32 -38 -11 -4 ", 0), 0u) << lines[5];
  EXPECT_EQ(lines[7], "pile 7: 30");
  EXPECT_EQ(lines[8], "pile 8: -42 45");
  EXPECT_EQ(lines[14], "reserve:");
  EXPECT_EQ(lines[15], "rule 0: 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(lines[20], "rule 5: 82 34 0 0 0 0 0 0 3 0 0 603");
  EXPECT_EQ(lines[28], "rule 13: 630 253 18 0 4 4 0 4096 99 99 99 0");
  EXPECT_EQ(lines[29], "placeholder 0: 391 34 1 1");
  EXPECT_EQ(lines[33], "placeholder 4: 82 34 1 2");
  EXPECT_EQ(lines[38], "placeholder 9: 0 0 0 0");
  std::string suits = "suits:";
  // The suits cover the whole card table, 26 x 4 = 104 entries, although this game plays with 52
  // cards.
  for (int k = 0; k < 26; ++k) suits += " 1 2 3 4";
  EXPECT_EQ(lines[39], suits);
}

TEST(DealDump, ShowsReserveNegativeLinksAndRewrittenSuits) {
  const std::vector<std::string> spider = Lines(DealDumpText(FreshDeal(kSpider, 2, 1)));
  EXPECT_EQ(spider[0].rfind("game 5 2 1 piles=10 cards=104 panels=0 foundations=0x0 ", 0), 0u);
  EXPECT_EQ(spider[11].rfind("reserve: ", 0), 0u);
  std::istringstream reserve(spider[11].substr(9));
  int cards = 0;
  // Only positive ids are counted, so a face-down card in the Reserve would bring the sum below
  // 50.
  for (int id; reserve >> id;) cards += id > 0;
  EXPECT_EQ(cards, 50);
  EXPECT_EQ(spider.back().rfind("suits: 1 3 1 3 ", 0), 0u);

  const std::vector<std::string> four = Lines(DealDumpText(FreshDeal(kFour, 3, 1)));
  // The index skips the game line, 11 piles and the Reserve. The link -1920 is -0x780, bits 7 to
  // 10, which stand for columns 8 to 11.
  EXPECT_EQ(four[1 + 11 + 1 + 7], "rule 7: 595 34 0 0 0 0 0 0 1 0 0 -1920");
}
