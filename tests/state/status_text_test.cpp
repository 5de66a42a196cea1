// The status bar's facts: the cards still to come after deals and recycles.
#include "state/status_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/mouse.h"
#include "engine/stock.h"
#include "games/deal_fixture.h"
#include "games/game_entries.h"

namespace {

// A click on the stock's top card, as the mouse makes it.
void ClickStock(Model& m, int stock) {
  // Face-down cards are stored as negative numbers, so abs turns the pile's top value into the
  // card number the mouse code takes. The stock must not be empty; PressEmptyStock covers that
  // case.
  SilentScreen screen;
  const int card = std::abs(TopCard(m, stock));
  CardMouseDown(m, screen, card, false, Point{10, 10}, Point{0, 0});
  CardMouseUp(m, screen);
}

// A press on the empty stock's place.
void PressEmptyStock(Model& m, int stock) {
  // Finds the stock's placeholder by position: it must react to stock clicks and share the pile's
  // left and top. If none matches, nothing is pressed and the table stays as it was.
  SilentScreen screen;
  for (int i = 0; i < m.PanelCount; ++i) {
    const Placeholder& p = m.Placeholders[i];
    if (p.StockClick && p.Left == m.PileRules[stock].Left && p.Top == m.PileRules[stock].Top) {
      EmptyStockMouseDown(m, screen, i);
    }
  }
}

// The counts written as the English status bar shows them, so a case reads as the player sees it.
std::string Said(const std::vector<StockCount>& counts) {
  // Several counts are joined by three spaces, and no counts give an empty string. The wording has
  // no singular, so one deal reads "1 deals left".
  std::string text;
  for (const StockCount& c : counts) {
    if (!text.empty()) text += "   ";
    switch (c.What) {
      case StockCount::Kind::Stock:
        text += "Stock " + std::to_string(c.Cards);
        break;
      case StockCount::Kind::Reserve:
        text += "Reserve " + std::to_string(c.Cards);
        break;
      case StockCount::Kind::DealReserve:
        text += "Reserve " + std::to_string(c.Cards) + ", " + std::to_string(c.DealsLeft) +
                " deals left";
        break;
    }
  }
  return text;
}

TEST(TableCounts, TheStockAfterDealsAndARecycle) {
  Model m = FreshDeal(kSol, 3, 4711);
  EXPECT_EQ(Said(TableCounts(m)), "Stock 24");
  ClickStock(m, 5);
  EXPECT_EQ(Said(TableCounts(m)), "Stock 21");
  // Each click turns three cards: the first took 24 to 21, and these seven take the remaining 21.
  for (int i = 0; i < 7; ++i) ClickStock(m, 5);
  EXPECT_EQ(Said(TableCounts(m)), "Stock 0");
  PressEmptyStock(m, 5);
  // The recycled stock is compared with the pile itself, and the next line makes sure that this is
  // not just zero matching zero.
  EXPECT_EQ(Said(TableCounts(m)), "Stock " + std::to_string(m.Piles[5].Count));
  EXPECT_GT(m.Piles[5].Count, 0);
}

TEST(TableCounts, EachKindOfStock) {
  struct Case {
    const char* entry;
    const char* counts;
  };
  // An empty string stands for a game that shows no count at all. Four1 shows a stock and a
  // reserve side by side, while Spider11 and Easthaven1 count a reserve by deals: 50 cards in 5
  // deals are 10 each.
  const Case cases[] = {
      {"Freecell1", ""},
      {"Four1", "Stock 34   Reserve 13"},
      {"Pyramid131", "Stock 24"},
      {"Spider11", "Reserve 50, 5 deals left"},
      {"Easthaven1", "Reserve 31, 5 deals left"},
  };
  for (const Case& c : cases) {
    const GameEntry& e = EntryNamed(c.entry);
    EXPECT_EQ(Said(TableCounts(FreshDeal(e.Kind, e.Variant, 4711))), c.counts) << c.entry;
  }
}

TEST(TableCounts, DealsLeftAfterEachDeal) {
  Model m = FreshDeal(kEasthaven, 0, 4711);
  SilentScreen screen;
  // The 31 reserve cards go seven at a time, 24, 17, 10, 3, and the fifth deal takes the last
  // three. A short deal therefore still counts as one, and 31 cards make 5 deals.
  const char* expected[] = {"Reserve 24, 4 deals left", "Reserve 17, 3 deals left",
                            "Reserve 10, 2 deals left", "Reserve 3, 1 deals left",
                            "Reserve 0, 0 deals left"};
  for (const char* counts : expected) {
    DealFromReserve(m, screen);
    EXPECT_EQ(Said(TableCounts(m)), counts);
  }
}

TEST(PlainName, EveryEntryHasItsOwn) {
  // The set drops duplicates, so two entries sharing a name would leave it smaller than the entry
  // table.
  std::set<std::string> names;
  for (const GameEntry& e : kGameEntries) {
    const std::string name = e.PlainName;
    EXPECT_FALSE(name.empty()) << e.Name;
    EXPECT_EQ(name.find("  "), std::string::npos) << e.Name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), kGameEntries.size());
}

}  // namespace
