// Small tables built by hand: a model with a few piles and rules, a Screen that records what
// the engine asked of it, and checks that the sprites agree with the piles.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/moves.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "games/game_entries.h"
#include "games/new_game.h"
#include "model/model.h"
#include "model/screen.h"
#include "model/sprites.h"

enum SuitId { kSpades = 1, kClubs = 2, kHearts = 3, kDiamonds = 4 };

// The first-deck id of a card; add 52 for its twin in the second deck.
constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }

class RecordingScreen : public Screen {
 public:
  void repaint() override {
    ++repaints;
    if (onRepaint) onRepaint();
  }
  void pause(int ms) override {
    pauses.push_back(ms);
    if (onPause) onPause();
  }
  void beep() override { ++beeps; }

  int repaints = 0;
  std::vector<int> pauses;
  int beeps = 0;
  std::function<void()> onRepaint;  // to look at the table as each step shows it
  std::function<void()> onPause;
};

// What the kind's deal routine adds to the pile rules, from its entry with this variant or else
// its first entry (hand-laid tables often leave the variant at 0).
inline GameRule RuleOfKind(int gameKind, int variant) {
  const GameEntry* entry = FindGameEntry(gameKind, variant);
  for (const GameEntry& e : kGameEntries) {
    if (entry == nullptr && e.Kind == gameKind) entry = &e;
  }
  return entry == nullptr ? GameRule{} : GameRuleOf(entry->Kind, entry->Variant);
}

// A table with Pow2, the card table and the sprites set up, card sprites 1..cardCount shown,
// and what the kind's game adds to the pile rules.
inline Model NewTable(int gameKind, int pileCount, int variant = 0, int cardCount = 52) {
  Model m;
  FillPow2(m);
  FillCardTable(m);
  CreateSprites(m);
  m.GameKind = gameKind;
  m.GameVariant = variant;
  m.Game = RuleOfKind(gameKind, variant);
  m.PileCount = pileCount;
  m.CardCount = cardCount;
  m.GameTitle = "Test";
  for (int k = 1; k <= cardCount; ++k) m.Sprites[k].Visible = true;
  return m;
}

// A tableau column whose first card lies at y firstTop, fanned by 18.
inline PileRule Column(int left, int firstTop, int32_t mask, int32_t emptyRanks = 0x3FFF) {
  return PileRule{.Left = left,
                  .Top = firstTop - 18,
                  .FanStep = 18,
                  .RunMask = mask,
                  .BuildMask = mask,
                  .EmptyRanks = emptyRanks,
                  .MaxPick = 99,
                  .MaxOnEmpty = 99,
                  .Capacity = 99};
}

// A foundation built up in suit from the Ace.
inline PileRule Foundation(int left, int top = 36) {
  return PileRule{.Left = left,
                  .Top = top,
                  .RunMask = 0x01,
                  .BuildMask = 0x01,
                  .EmptyRanks = 0x0001,
                  .MaxPick = 1,
                  .MaxOnEmpty = 1,
                  .Capacity = 13};
}

// A pile whose cards lie on one another and that takes no drop (stock, waste).
inline PileRule Heap(int left, int top, int32_t maxPick = 1, int32_t dealLink = 0) {
  return PileRule{.Left = left, .Top = top, .MaxPick = maxPick, .DealLink = dealLink};
}

// Sets the rule of pile p and lays the cards on it, bottom first (negative: face down),
// each at the pile's next place with its sprite moved, turned and brought to the front.
inline void Lay(Model& m, int p, const PileRule& rule, std::initializer_list<int> cards) {
  m.PileRules[p] = rule;
  for (int c : cards) {
    const int id = c < 0 ? -c : c;
    PileRule& r = m.PileRules[p];
    r.Top += r.FanStep;
    m.Piles[p].Slot[++m.Piles[p].Count] = c;
    SetCardPicture(m, id, c < 0 ? kShowBack : kShowFace);
    MoveSprite(m, id, r.Left, r.Top);
    BringToFront(m, id);
  }
}

// Adds cards to pile p under the rule it has.
inline void Lay(Model& m, int p, std::initializer_list<int> cards) {
  Lay(m, p, PileRule(m.PileRules[p]), cards);
}

// Sol as its deal lays it out, with every pile empty: foundations 1-4, the stock 5 dealing
// `variant` cards to the waste 6, columns 7-13 taking Kings when empty; placeholders 0-3 mark
// the foundations, 4 the stock (a press turns the waste over) and 5 the waste.
inline Model SolTable(int variant = 3) {
  Model m = NewTable(kSol, 13, variant);
  m.FoundationMask = 0x1E;
  m.PanelCount = 6;
  for (int i = 1; i <= 4; ++i) {
    m.PileRules[i] = Foundation(79 * i + 314);
    m.Placeholders[i - 1] =
        Placeholder{79 * i + 312, 34, true, PlaceholderPicture::FoundationMarker};
    m.PlaceholderFlags[i - 1] = kPlaceholderFoundation;
  }
  m.PileRules[5] = Heap(82, 34, variant, 600 + variant);
  m.Placeholders[4] = Placeholder{82, 34, true, PlaceholderPicture::Outline, true};
  m.PlaceholderFlags[4] = kPlaceholderStockClick;
  m.PileRules[6] = Heap(173, 34);
  m.Placeholders[5] = Placeholder{173, 34, true, PlaceholderPicture::Outline};
  for (int c = 0; c <= 6; ++c) m.PileRules[7 + c] = Column(91 * c + 84, 145, 0x04, 0x1000);
  return m;
}

// FreeCell with every pile empty: foundations 1-4, columns from 5, and the cells (one card
// each) ending at pile 16.
inline Model FreeCellTable(int cells = 4) {
  Model m = NewTable(kFreeCell, 16, cells);
  m.FoundationMask = 0x1E;
  for (int f = 1; f <= 4; ++f) m.PileRules[f] = Foundation(355 + 79 * f);
  for (int c = 5; c <= 16 - cells; ++c) {
    m.PileRules[c] = Column(31 * cells - 73 + (c - 5) * (3 * cells + 77), 145, 0x04);
  }
  for (int j = 0; j < cells; ++j) {
    m.PileRules[17 - cells + j] = PileRule{.Left = 53 + 79 * j,
                                           .Top = 36,
                                           .RunMask = 0x3FFF,
                                           .BuildMask = 0x3FFF,
                                           .EmptyRanks = 0x3FFF,
                                           .MaxPick = 1,
                                           .MaxOnEmpty = 1,
                                           .Capacity = 1};
  }
  return m;
}

// Four's reserve (pile 7) deals to the first empty pile of 8-11; 8 and 10 hold cards.
inline Model FourReserve() {
  Model m = NewTable(kFour, 11, 3);
  Lay(m, 7, Heap(595, 34, 1, -0x780), {-Card(3, kClubs), -Card(8, kHearts)});
  for (int t = 0; t < 4; ++t) m.PileRules[8 + t] = Column(231 + 91 * t, 145, 0x24);
  Lay(m, 8, {Card(5, kSpades)});
  Lay(m, 10, {Card(6, kSpades)});
  return m;
}

inline std::vector<int> Contents(const Model& m, int p) {
  const Pile& pile = m.Piles[p];
  return std::vector<int>(pile.Slot.begin() + 1, pile.Slot.begin() + 1 + pile.Count);
}

// What undo, redo and the hint must leave as they found it: the cards of every pile, the
// rules, and each card sprite's place, size, visibility and picture.
struct TableShot {
  std::vector<std::vector<int>> piles;
  std::array<PileRule, kPileTableSize> rules;
  std::vector<std::string> sprites;
  bool operator==(const TableShot&) const = default;
};

inline TableShot Shot(const Model& m) {
  TableShot shot;
  for (int p = 0; p < kPileTableSize; ++p) shot.piles.push_back(Contents(m, p));
  shot.rules = m.PileRules;
  for (int k = 1; k < kSpriteCount; ++k) {
    const Sprite& s = m.Sprites[k];
    shot.sprites.push_back(
        std::to_string(s.Left) + "," + std::to_string(s.Top) + " " + std::to_string(s.Width) + "x" +
        std::to_string(s.Height) + (s.Visible ? " shown " : " hidden ") +
        std::to_string(static_cast<int>(s.Shows)) + ":" + std::to_string(s.FaceCard));
  }
  return shot;
}

// Every card of piles 1..PileCount lies where its pile's Left, Top and FanStep put it, shows
// its face exactly when it lies face up, and lies above the cards beneath it.
inline testing::AssertionResult InStep(const Model& m) {
  for (int p = 1; p <= m.PileCount; ++p) {
    const Pile& pile = m.Piles[p];
    const PileRule& r = m.PileRules[p];
    for (int j = 1; j <= pile.Count; ++j) {
      const int value = pile.Slot[j];
      const Sprite& s = m.Sprites[value < 0 ? -value : value];
      const int wantTop = r.Top - (pile.Count - j) * r.FanStep;
      const Picture wantPicture = value < 0 ? Picture::Back : Picture::Face;
      if (s.Left != r.Left || s.Top != wantTop || s.Shows != wantPicture ||
          s.Height != kCardHeight) {
        return testing::AssertionFailure()
               << "pile " << p << " slot " << j << " card " << value << " at " << s.Left << ","
               << s.Top << " showing " << static_cast<int>(s.Shows) << "; want " << r.Left << ","
               << wantTop << " showing " << static_cast<int>(wantPicture);
      }
      if (j > 1) {
        const int below = pile.Slot[j - 1] < 0 ? -pile.Slot[j - 1] : pile.Slot[j - 1];
        if (m.Sprites[below].Stack >= s.Stack) {
          return testing::AssertionFailure()
                 << "pile " << p << " slot " << j << " lies under slot " << j - 1;
        }
      }
    }
  }
  return testing::AssertionSuccess();
}

// Lifts the run from `card` and drops it on pile b as an accepted drop.
inline void Drop(Model& m, Screen& screen, int card, int b) {
  ASSERT_EQ(SelectRun(m, card), PickUp::Run);
  m.DragCard = card;
  CarryOutDrop(m, screen, b);
}

// A press and release on the face-down top card of pile s.
inline void ClickStock(Model& m, Screen& screen, int s) {
  ASSERT_EQ(SelectRun(m, -TopCard(m, s)), PickUp::FaceDown);
  m.DragCard = TopCard(m, s);
  DealFromStock(m, screen);
}
