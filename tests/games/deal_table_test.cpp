// Every menu entry dealt with game number 1, against the layout its game describes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "deal_fixture.h"

namespace {

using Panel = Placeholder;  // Left, Top, Visible, Shows, StockClick
constexpr auto kMarker = PlaceholderPicture::FoundationMarker;
constexpr auto kOutline = PlaceholderPicture::Outline;
constexpr auto kNoEntry = PlaceholderPicture::NoEntry;

// The expected table after a deal, filled by position, so the order of the fields matters. The
// vectors start at 0 and the piles at 1, so pile p is at index p - 1. Every pile's count,
// face-down cards and Top are listed, while full rules are given for chosen piles only.
struct ExpectedDeal {
  const char* name;
  int32_t piles, cards, panels, foundations;
  std::string title;
  std::vector<int> counts;    // piles 1..piles
  std::vector<int> faceDown;  // piles 1..piles
  std::vector<int> tops;      // piles 1..piles
  int reserve;
  std::vector<std::pair<int, PileRule>> rules;  // one pile of each role, or both ends of a row
  std::vector<std::pair<Panel, int32_t>> placeholders;  // 0..panels-1 with their flags
  bool dealItem;
};

// Spells out runs given as value and times: {{6, 4}, {5, 6}} becomes four sixes followed by six
// fives.
std::vector<int> Repeat(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> out;
  for (auto [value, times] : runs) out.insert(out.end(), times, value);
  return out;
}

// The click on an empty stock follows from bit 2 of the flags, so flags 2 and 6 set StockClick and
// 0 and 1 do not. Picture and flags therefore can't disagree with it in the expectations.
std::pair<Panel, int32_t> At(int32_t left, int32_t top, PlaceholderPicture pic, int32_t flags) {
  return {Panel{left, top, true, pic, (flags & 2) != 0}, flags};
}

// MarkerRow(391, 79, 4) puts markers at 391, 470, 549 and 628. The foundation piles of such a row
// lie two pixels further right and down in most layouts, at 393 and 36.
std::vector<std::pair<Panel, int32_t>> MarkerRow(int32_t left, int32_t step, int count) {
  std::vector<std::pair<Panel, int32_t>> out;
  for (int k = 0; k < count; ++k) out.push_back(At(left + step * k, 34, kMarker, 1));
  return out;
}

// The first vector is taken by value and extended, so the order of the arguments becomes the order
// of the piles or placeholders.
template <typename T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

ExpectedDeal Sol(const char* name, int v) {
  // A rule's Top belongs to the pile's top card, so it grows with the cards dealt: column 13 holds
  // seven cards and has 145 + 6 * 18 = 253. The stock's link 600 + v names pile 6 as the target
  // and v as the cards per click. The accepted ranks of an empty pile are a mask with rank r at
  // bit r - 1: 1 lets an Ace start a foundation, 0x1000 a King start a column.
  return {name,
          13,
          52,
          6,
          0x1E,
          "S o l   " + std::to_string(v),
          {0, 0, 0, 0, 24, 0, 1, 2, 3, 4, 5, 6, 7},
          {0, 0, 0, 0, 24, 0, 0, 1, 2, 3, 4, 5, 6},
          {36, 36, 36, 36, 34, 34, 145, 163, 181, 199, 217, 235, 253},
          0,
          {{1, {393, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
           {4, {630, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
           {5, {82, 34, 0, 0, 0, 0, 0, 0, v, 0, 0, 600 + v}},
           {6, {173, 34, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
           {7, {84, 145, 18, 0, 4, 4, 0, 0x1000, 99, 99, 99, 0}},
           {13, {630, 253, 18, 0, 4, 4, 0, 0x1000, 99, 99, 99, 0}}},
          Join(MarkerRow(391, 79, 4), {At(82, 34, kOutline, 2), At(173, 34, kOutline, 0)}),
          false};
}

ExpectedDeal Napoleon(const char* name, int v, const char* title) {
  // The variant decides what an empty column accepts: 0x1000 is the King alone, 0x3FFF any rank.
  // Nothing else but the title differs between the two entries.
  const int32_t empty = v == 1 ? 0x1000 : 0x3FFF;
  // Four foundations start with one card each and sixteen columns with three, 4 + 48 = 52. Three
  // cards reach two fan steps down, so the rows that begin at 45 and 297 have their Top at 81 and
  // 333.
  return {name,
          20,
          52,
          4,
          0x1E,
          title,
          Repeat({{1, 4}, {3, 16}}),
          Repeat({{0, 20}}),
          Join({66, 175, 284, 393}, Repeat({{81, 8}, {333, 8}})),
          0,
          {{1, {692, 66, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
           {4, {692, 393, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
           {5, {21, 81, 18, 0, 2, 2, 0, empty, 1, 1, 99, 0}},
           {12, {588, 81, 18, 0, 2, 2, 0, empty, 1, 1, 99, 0}},
           {13, {21, 333, 18, 0, 2, 2, 0, empty, 1, 1, 99, 0}},
           {20, {588, 333, 18, 0, 2, 2, 0, empty, 1, 1, 99, 0}}},
          {At(690, 64, kMarker, 1), At(690, 173, kMarker, 1), At(690, 282, kMarker, 1),
           At(690, 391, kMarker, 1)},
          false};
}

// Game 1 of Four starts on card 32, the Eight of diamonds: foundations from 8, columns take 7.
ExpectedDeal Four(const char* name, int v) {
  // The start card decides the masks: 0x80 is bit 7, the Eight, for the foundations, and 0x40 is
  // bit 6, the Seven, for empty columns. Another game number would need other values here. The
  // counts make 1 + 34 + 13 + 4 = 52. Pile 7 links to a set of columns by a negative mask instead
  // of to one waste pile.
  return {name,
          11,
          52,
          7,
          0x1E,
          "F o u r   " + std::to_string(v),
          {1, 0, 0, 0, 34, 0, 13, 1, 1, 1, 1},
          {0, 0, 0, 0, 34, 0, 13, 0, 0, 0, 0},
          {36, 36, 36, 36, 34, 145, 34, 145, 145, 145, 145},
          0,
          {{1, {233, 36, 0, 0, 0x11, 0x11, 0, 0x80, 1, 1, 13, 0}},
           {4, {506, 36, 0, 0, 0x11, 0x11, 0, 0x80, 1, 1, 13, 0}},
           {5, {113, 34, 0, 0, 0, 0, 0, 0, v, 0, 0, 600 + v}},
           {6, {113, 145, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
           {7, {595, 34, 0, 0, 0, 0, 0, 0, 1, 0, 0, -0x780}},
           {8, {231, 145, 18, 0, 0x24, 0x24, 0, 0x40, 99, 99, 99, 0}},
           {11, {504, 145, 18, 0, 0x24, 0x24, 0, 0x40, 99, 99, 99, 0}}},
          {At(231, 34, kOutline, 0), At(322, 34, kOutline, 0), At(413, 34, kOutline, 0),
           At(504, 34, kOutline, 0), At(113, 34, kOutline, 2), At(113, 145, kOutline, 0),
           At(595, 34, kOutline, 0)},
          false};
}

ExpectedDeal Spider(const char* name, int v) {
  // The columns take 4 * 6 + 6 * 5 = 54 cards and the Reserve the other 50, five deals of ten.
  // Columns of six cards end one fan step lower than those of five, 135 against 117. The game has
  // neither foundations nor placeholders.
  return {name,
          10,
          104,
          0,
          0,
          "Spider  " + std::to_string(v),
          Repeat({{6, 4}, {5, 6}}),
          Repeat({{5, 4}, {4, 6}}),
          Repeat({{135, 4}, {117, 6}}),
          50,
          {{1, {9, 135, 18, 0, 2, 0x0E, 0, 0x3FFF, 99, 99, 99, 0}},
           {10, {720, 117, 18, 0, 2, 0x0E, 0, 0x3FFF, 99, 99, 99, 0}}},
          {},
          true};
}

ExpectedDeal Pyramid(const char* name, bool thirteen) {
  // Row r has r places and lies 35 pixels below the row before it, seven rows and 28 places in
  // all.
  const std::vector<int> pyramidTops =
      Repeat({{45, 1}, {80, 2}, {115, 3}, {150, 4}, {185, 5}, {220, 6}, {255, 7}});
  const int32_t build = thirteen ? 0x40 : 0;
  // With capacity 2 a place can take one card onto the card it holds; with 0 it takes none.
  const int32_t capacity = thirteen ? 2 : 0;
  // The seventh value is a mask of piles, here with pile p at bit p: 0x6 for the apex means places
  // 2 and 3 in the next row, 0xC000000 for place 21 means 27 and 28. The bottom row has 0, since
  // no place lies below it. The stock's link 3001 deals one card to pile 30.
  std::vector<std::pair<int, PileRule>> rules = {
      {1, {370, 45, 35, 0, 0, build, 0x6, 0, 1, 0, capacity, 0}},
      {21, {570, 220, 35, 0, 0, build, 0xC000000, 0, 1, 0, capacity, 0}},
      {22, {130, 255, 35, 0, 0, build, 0, 0, 1, 0, capacity, 0}},
      {28, {610, 255, 35, 0, 0, build, 0, 0, 1, 0, capacity, 0}},
      {29, {thirteen ? 250 : 330, 390, 0, 0, 0, 0, 0, 0, 1, 0, 0, 3001}},
      {30, {thirteen ? 330 : 410, 390, 0, 0, 0, thirteen ? 0x40 : 0x80, 0, 0, 1, 0, 99, 0}}};
  // This variant ends with its stock and waste, so it returns before the two extra piles are added
  // to the shared rules.
  if (!thirteen) {
    return {name,
            30,
            52,
            2,
            0,
            "Pyramid   +1 -1",
            Join(Repeat({{1, 28}}), {24, 0}),
            Join(Repeat({{0, 28}}), {24, 0}),
            Join(pyramidTops, {390, 390}),
            0,
            rules,
            {At(330, 390, kNoEntry, 6), At(410, 390, kOutline, 0)},
            false};
  }
  // Pile 31 is a cell that holds one card of any rank. Pile 32 has capacity 0 and accepts no drop.
  rules.push_back({31, {490, 390, 0, 0, 0, 0, 0, 0x3FFF, 1, 1, 1, 0}});
  rules.push_back({32, {650, 45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  return {name,
          32,
          52,
          4,
          0,
          "Pyramid  13",
          Join(Repeat({{1, 28}}), {24, 0, 0, 0}),
          Join(Repeat({{0, 28}}), {24, 0, 0, 0}),
          Join(pyramidTops, {390, 390, 390, 45}),
          0,
          rules,
          {At(250, 390, kNoEntry, 6), At(330, 390, kOutline, 0), At(490, 390, kOutline, 0),
           At(650, 45, kOutline, 0)},
          false};
}

// The entries are looked up by name, so their order here is free. Each expectation has to account
// for the whole deck, for example 49 + 55 = 104 cards in the double game and 21 + 31 = 52 in
// Easthaven.
std::vector<ExpectedDeal> AllDeals() {
  const PileRule solDoubleFoundation{184, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0};
  const PileRule cell{53, 36, 0, 0, 0x3FFF, 0x3FFF, 0, 0x3FFF, 1, 1, 1, 0};
  // Cells lie 79 apart, so the fourth is at 53 + 3 * 79 = 290.
  PileRule lastCell = cell;
  lastCell.Left = 290;
  return {
      Sol("Sol1", 3),
      Sol("Sol21", 2),
      Sol("Sol11", 1),
      {"SolDouble1",
       20,
       104,
       10,
       0x1FE,
       "S o l   D o u b l e",
       Join(Repeat({{0, 8}, {49, 1}, {0, 1}}), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       Join(Repeat({{0, 8}, {49, 1}, {0, 1}}), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
       Join(Repeat({{36, 8}, {34, 2}}), {145, 163, 181, 199, 217, 235, 253, 271, 289, 307}),
       0,
       {{1, solDoubleFoundation},
        {8, {723, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
        {9, {9, 34, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1001}},
        {10, {88, 34, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {11, {9, 145, 18, 0, 4, 4, 0, 0x1000, 99, 99, 99, 0}},
        {20, {720, 307, 18, 0, 4, 4, 0, 0x1000, 99, 99, 99, 0}}},
       Join(MarkerRow(184, 77, 8), {At(9, 34, kOutline, 2), At(88, 34, kOutline, 0)}),
       false},
      {"Freecell1",
       16,
       52,
       8,
       0x1E,
       "FreeCell  4",
       Repeat({{0, 4}, {7, 4}, {6, 4}, {0, 4}}),
       Repeat({{0, 16}}),
       Repeat({{36, 4}, {253, 4}, {235, 4}, {36, 4}}),
       0,
       {{1, {434, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
        {4, {671, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
        {5, {51, 253, 18, 0, 4, 4, 0, 0x3FFF, 99, 99, 99, 0}},
        {12, {674, 235, 18, 0, 4, 4, 0, 0x3FFF, 99, 99, 99, 0}},
        {13, cell},
        {16, lastCell}},
       Join(MarkerRow(432, 79, 4), {At(51, 34, kOutline, 0), At(130, 34, kOutline, 0),
                                    At(209, 34, kOutline, 0), At(288, 34, kOutline, 0)}),
       false},
      {"FreeCell31",
       16,
       52,
       7,
       0x1E,
       "FreeCell  3",
       Repeat({{0, 4}, {6, 7}, {5, 2}, {0, 3}}),
       Repeat({{0, 16}}),
       Repeat({{36, 4}, {235, 7}, {217, 2}, {36, 3}}),
       0,
       {{5, {20, 235, 18, 0, 4, 4, 0, 0x3FFF, 99, 99, 99, 0}},
        {13, {708, 217, 18, 0, 4, 4, 0, 0x3FFF, 99, 99, 99, 0}},
        {14, cell},
        {16, {211, 36, 0, 0, 0x3FFF, 0x3FFF, 0, 0x3FFF, 1, 1, 1, 0}}},
       Join(MarkerRow(432, 79, 4),
            {At(51, 34, kOutline, 0), At(130, 34, kOutline, 0), At(209, 34, kOutline, 0)}),
       false},
      Napoleon("NAPOLEON1", 0, "Napoleon  -  Easy"),
      Napoleon("NAPOLEON2", 1, "Napoleon"),
      Four("Four1", 3),
      Four("Four21", 2),
      Spider("Spider1", 4),
      Spider("Spider21", 2),
      Spider("Spider11", 1),
      {"Easthaven1",
       11,
       52,
       4,
       0xF00,
       "Easthaven",
       Repeat({{3, 7}, {0, 4}}),
       Repeat({{2, 7}, {0, 4}}),
       Repeat({{181, 7}, {36, 4}}),
       31,
       {{1, {84, 181, 18, 0, 4, 4, 0, 0x3FFF, 99, 99, 99, 0}},
        {7, {630, 181, 18, 0, 4, 4, 0, 0x3FFF, 99, 99, 99, 0}},
        {8, {393, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
        {11, {630, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}}},
       MarkerRow(391, 79, 4),
       true},
      {"GRAPE1",
       14,
       52,
       6,
       0x1E,
       "G r a p e",
       {0, 0, 0, 0, 20, 0, 1, 3, 5, 7, 7, 5, 3, 1},
       {0, 0, 0, 0, 20, 0, 0, 1, 2, 3, 3, 2, 1, 0},
       {36, 36, 36, 36, 34, 34, 145, 181, 217, 253, 253, 217, 181, 145},
       0,
       {{1, {393, 36, 0, 0, 1, 1, 0, 1, 1, 1, 13, 0}},
        {5, {82, 34, 0, 0, 0, 0, 0, 0, 1, 0, 0, 601}},
        {6, {173, 34, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {7, {51, 145, 18, 0, 4, 4, 0, 0x1000, 99, 99, 99, 0}},
        {10, {318, 253, 18, 0, 4, 4, 0, 0x1000, 99, 99, 99, 0}},
        {14, {674, 145, 18, 0, 4, 4, 0, 0x1000, 99, 99, 99, 0}}},
       Join(MarkerRow(391, 79, 4), {At(82, 34, kOutline, 2), At(173, 34, kOutline, 0)}),
       false},
      Pyramid("Pyramid131", true),
      Pyramid("Pyramid111", false),
  };
}

int FaceDownIn(const Pile& pile) {
  int down = 0;
  for (int s = 1; s <= pile.Count; ++s) down += pile.Slot[s] < 0;
  return down;
}

// What every deal keeps: each card once, sprites where their pile puts them and stacked by
// slot, the Reserve parked, and only what the game uses shown.
void ExpectSpritesFollowPiles(const Model& m) {
  // A multiset keeps duplicates, so a card dealt twice makes the comparison with 1 to CardCount
  // fail just as a missing one does.
  std::multiset<int32_t> seen;
  for (int p = 1; p <= m.PileCount; ++p) {
    const Pile& pile = m.Piles[p];
    const PileRule& rule = m.PileRules[p];
    for (int s = 1; s <= pile.Count; ++s) {
      const int32_t card = pile.Slot[s] < 0 ? -pile.Slot[s] : pile.Slot[s];
      seen.insert(card);
      const Sprite& sprite = m.Sprites[card];
      EXPECT_EQ(sprite.Left, rule.Left) << "pile " << p << " slot " << s;
      // Positions are counted back from the top card, which lies at rule.Top. In a column of seven
      // with Top 253 and fan step 18, slot 1 must be at 253 - 6 * 18 = 145.
      EXPECT_EQ(sprite.Top, rule.Top - (pile.Count - s) * rule.FanStep)
          << "pile " << p << " slot " << s;
      EXPECT_EQ(sprite.Shows, pile.Slot[s] < 0 ? Picture::Back : Picture::Face);
      if (s > 1) {
        const int32_t below = pile.Slot[s - 1] < 0 ? -pile.Slot[s - 1] : pile.Slot[s - 1];
        // Stacking numbers need only rise from slot to slot; gaps between them are fine.
        EXPECT_GT(sprite.Stack, m.Sprites[below].Stack) << "pile " << p << " slot " << s;
      }
    }
  }
  const Pile& reserve = m.Piles[kReservePile];
  for (int s = 1; s <= reserve.Count; ++s) {
    EXPECT_GT(reserve.Slot[s], 0);
    seen.insert(reserve.Slot[s]);
    EXPECT_EQ(m.Sprites[reserve.Slot[s]].Top, ParkTop);
    EXPECT_EQ(m.Sprites[reserve.Slot[s]].Shows, Picture::Face);
  }
  std::multiset<int32_t> all;
  for (int k = 1; k <= m.CardCount; ++k) all.insert(k);
  EXPECT_EQ(seen, all);

  EXPECT_FALSE(m.Sprites[DragSprite].Visible);
  // A game with 52 cards must hide the sprites of the second deck.
  for (int k = 1; k <= kMaxCardId; ++k) EXPECT_EQ(m.Sprites[k].Visible, k <= m.CardCount) << k;
  for (int p = m.PileCount + 1; p < kPileTableSize; ++p) {
    EXPECT_EQ(m.PileRules[p], PileRule{}) << "rule " << p;
    // The Reserve lies beyond the game's piles yet may hold cards, so only its count is exempt;
    // its rule must be blank like the others.
    if (p != kReservePile) {
      EXPECT_EQ(m.Piles[p].Count, 0) << "pile " << p;
    }
  }
  EXPECT_EQ(m.PileRules[0], PileRule{});
  EXPECT_EQ(m.Piles[0].Count, 0);
}

}  // namespace

TEST(DealTable, EveryEntryDealsItsLayout) {
  const std::vector<ExpectedDeal> deals = AllDeals();
  // Together with the lookup by name this makes a new menu entry fail until its layout is added
  // above.
  ASSERT_EQ(deals.size(), kGameEntries.size());
  for (const ExpectedDeal& want : deals) {
    SCOPED_TRACE(want.name);
    const GameEntry& entry = EntryNamed(want.name);
    // The game number fixes the shuffle, which the expectations for Four depend on.
    const Model m = FreshDeal(entry.Kind, entry.Variant, 1);

    EXPECT_EQ(m.GameKind, entry.Kind);
    EXPECT_EQ(m.GameVariant, entry.Variant);
    EXPECT_EQ(m.GameNumber, 1);
    EXPECT_EQ(m.PileCount, want.piles);
    EXPECT_EQ(m.CardCount, want.cards);
    EXPECT_EQ(m.PanelCount, want.panels);
    EXPECT_EQ(m.FoundationMask, want.foundations);
    EXPECT_EQ(m.GameTitle, want.title);
    EXPECT_EQ(m.TitleText, want.title + "  \xC3\x92  # 1 \xC3\x92 Moves = 0");
    EXPECT_EQ(m.MoveCount, 0);
    EXPECT_EQ(m.DealVisible, want.dealItem);
    if (want.dealItem) {
      // Both games with a Reserve start at five deals: Spider has 50 / 10, and Easthaven's 31
      // cards make four rows of seven and a last one of three.
      EXPECT_EQ(m.DealCaption, "Deal 5");
    }

    // These sizes are asserted because the loop below indexes the vectors by pile; a short list
    // would be read past its end.
    ASSERT_EQ(want.counts.size(), static_cast<size_t>(want.piles));
    ASSERT_EQ(want.faceDown.size(), static_cast<size_t>(want.piles));
    ASSERT_EQ(want.tops.size(), static_cast<size_t>(want.piles));
    for (int p = 1; p <= want.piles; ++p) {
      EXPECT_EQ(m.Piles[p].Count, want.counts[p - 1]) << "pile " << p;
      EXPECT_EQ(FaceDownIn(m.Piles[p]), want.faceDown[p - 1]) << "pile " << p;
      EXPECT_EQ(m.PileRules[p].Top, want.tops[p - 1]) << "pile " << p;
    }
    EXPECT_EQ(m.Piles[kReservePile].Count, want.reserve);
    for (const auto& [p, rule] : want.rules) EXPECT_EQ(m.PileRules[p], rule) << "rule " << p;

    ASSERT_EQ(want.placeholders.size(), static_cast<size_t>(want.panels));
    // The loop runs over the whole placeholder table, so one left visible or flagged beyond the
    // game's panels is caught too.
    for (int i = 0; i < kPlaceholderCount; ++i) {
      if (i < want.panels) {
        EXPECT_EQ(m.Placeholders[i], want.placeholders[i].first) << "placeholder " << i;
        EXPECT_EQ(m.PlaceholderFlags[i], want.placeholders[i].second) << "placeholder " << i;
      } else {
        EXPECT_FALSE(m.Placeholders[i].Visible) << "placeholder " << i;
        EXPECT_EQ(m.PlaceholderFlags[i], 0) << "placeholder " << i;
      }
    }
    ExpectSpritesFollowPiles(m);
  }
}
