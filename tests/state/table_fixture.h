// A small hand-laid Sol 1 table for the state file tests, and byte helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/title.h"
#include "games/new_game.h"
#include "model/model.h"
#include "model/sprites.h"

// A model as the program has it when it looks for the saved table: Pow2 filled, sprites created.
inline Model StartedModel() {
  Model m;
  PrepareTable(m);
  return m;
}

// Puts cards on pile p as a deal would: sprites at the pile's place, shown, brought to front.
inline void Lay(Model& m, int p, std::initializer_list<int32_t> cards) {
  PileRule& rule = m.PileRules[p];
  for (int32_t value : cards) {
    const int card = value < 0 ? -value : value;
    m.Piles[p].Slot[++m.Piles[p].Count] = value;
    rule.Top += rule.FanStep;
    SetCardPicture(m, card, value < 0 ? kShowBack : kShowFace);
    MoveSprite(m, card, rule.Left, rule.Top);
    m.Sprites[card].Visible = true;
    BringToFront(m, card);
  }
}

inline void Panel(Model& m, int i, int32_t left, int32_t top, int32_t flags) {
  Placeholder& h = m.Placeholders[i];
  h.Left = left;
  h.Top = top;
  h.Visible = true;
  m.PlaceholderFlags[i] = flags;
  h.Shows = (flags & kPlaceholderFoundation) ? PlaceholderPicture::FoundationMarker
                                             : PlaceholderPicture::Outline;
  h.StockClick = (flags & kPlaceholderStockClick) != 0;
}

// Sol 1, game 4711: a foundation holding the Ace of clubs, a tableau pile with two face-down
// cards under the Eight of hearts, an empty tableau pile, an empty cell, a stock of three
// and a waste holding the King of clubs; one deal recorded and one undone move beyond it.
inline Model MiniSol() {
  Model m = StartedModel();
  FillCardTable(m);
  for (int i = 0; i < kPlaceholderCount; ++i) ClearPlaceholder(m, i);  // as a new game does
  m.AutoplayOn = true;
  m.GameKind = kSol;
  m.GameVariant = 1;
  m.GameNumber = 4711;
  m.GameTitle = "S o l   1";
  m.PileCount = 6;
  m.CardCount = 52;
  m.PanelCount = 3;
  m.FoundationMask = 0x2;
  m.PileRules[1] = {10, 40, 0, 0, 0, 0x11, 0, 0x1, 1, 1, 13, 0};
  m.PileRules[2] = {100, 42, 18, 0, 0x22, 0x22, 0, 0x1000, 13, 13, 99, 0};
  m.PileRules[3] = {200, 42, 18, 0, 0x22, 0x22, 0, 0x1000, 13, 13, 99, 0};
  m.PileRules[4] = {300, 160, 0, 0, 0, 0, 0, 0x3FFF, 1, 1, 1, 0};
  m.PileRules[5] = {400, 40, 0, 0, 0, 0, 0, 0, 1, 0, 0, 601};
  m.PileRules[6] = {500, 40, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  Lay(m, 1, {2});
  Lay(m, 2, {-10, -20, 30});
  Lay(m, 5, {-40, -41, -42});
  Lay(m, 6, {50});
  Panel(m, 0, 10, 40, kPlaceholderFoundation);
  Panel(m, 1, 400, 40, kPlaceholderStockClick);
  Panel(m, 2, 200, 60, 0);
  m.History[1] = {-5, 6, 1};
  m.History[2] = {6, 2, 1};
  m.HistoryTop = 1;
  m.HistoryEnd = 2;
  m.MoveCount = 2;
  UpdateTitle(m);
  return m;
}

// Little-endian bytes of 32-bit integers, for expectations written by hand.
inline std::string Ints(std::initializer_list<int32_t> values) {
  std::string bytes;
  for (int32_t v : values) {
    const auto u = static_cast<uint32_t>(v);
    bytes += {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
              static_cast<char>(u >> 24)};
  }
  return bytes;
}

// Writes a 32-bit little-endian value over the bytes at offset.
inline void Poke(std::string& bytes, size_t offset, int32_t value) {
  bytes.replace(offset, 4, Ints({value}));
}

// Compares what a restart must bring back, group by group, so a failure names the group: what
// the file stores, the pictures rebuilt from the piles, and each game pile stacked bottom to top.
inline void ExpectSameTable(const Model& a, const Model& b) {
  EXPECT_EQ(a.AutoplayOn, b.AutoplayOn);
  EXPECT_EQ(a.GameKind, b.GameKind);
  EXPECT_EQ(a.GameVariant, b.GameVariant);
  EXPECT_EQ(a.GameNumber, b.GameNumber);
  EXPECT_EQ(a.MoveCount, b.MoveCount);
  EXPECT_EQ(a.GameTitle, b.GameTitle);
  EXPECT_EQ(a.PileCount, b.PileCount);
  EXPECT_EQ(a.CardCount, b.CardCount);
  EXPECT_EQ(a.PanelCount, b.PanelCount);
  EXPECT_EQ(a.FoundationMask, b.FoundationMask);
  EXPECT_EQ(a.TitleText, b.TitleText);
  EXPECT_EQ(a.HintCursor, b.HintCursor);
  EXPECT_EQ(a.DealVisible, b.DealVisible);
  EXPECT_EQ(a.DealCaption, b.DealCaption);
  EXPECT_TRUE(a.Cards == b.Cards) << "card table";
  EXPECT_TRUE(a.PileRules == b.PileRules) << "pile rules";
  EXPECT_TRUE(a.PlaceholderFlags == b.PlaceholderFlags) << "placeholder flags";
  EXPECT_TRUE(a.Placeholders == b.Placeholders) << "placeholders";
  for (int p = 0; p < kPileTableSize; ++p) {
    ASSERT_EQ(a.Piles[p].Count, b.Piles[p].Count) << "pile " << p;
    for (int slot = 1; slot <= a.Piles[p].Count; ++slot) {
      EXPECT_EQ(a.Piles[p].Slot[slot], b.Piles[p].Slot[slot]) << "pile " << p << " slot " << slot;
      if (slot > 1 && p <= a.PileCount) {  // the Reserve lies parked, out of sight
        const auto below = [&](const Model& m) {
          return m.Sprites[std::abs(m.Piles[p].Slot[slot - 1])].Stack <
                 m.Sprites[std::abs(m.Piles[p].Slot[slot])].Stack;
        };
        EXPECT_TRUE(below(a) && below(b)) << "stacking of pile " << p << " slot " << slot;
      }
    }
  }
  EXPECT_EQ(a.HistoryTop, b.HistoryTop);
  ASSERT_EQ(a.HistoryEnd, b.HistoryEnd);
  for (int i = 1; i <= a.HistoryEnd; ++i) EXPECT_EQ(a.History[i], b.History[i]) << "record " << i;
  for (int k = 0; k < kSpriteCount; ++k) {
    Sprite s = a.Sprites[k];
    s.Stack = b.Sprites[k].Stack;  // compared per pile above
    EXPECT_TRUE(s == b.Sprites[k]) << "sprite " << k;
  }
}
