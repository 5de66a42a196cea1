// Tables filled with values no deal would make: every engine operation must stay inside the
// model's arrays and keep pile counts within their slots. Built with ZDZ_SANITIZE=ON, any read
// or write out of bounds fails here.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/autoplay.h"
#include "engine/hint.h"
#include "engine/history.h"
#include "engine/mouse.h"
#include "engine/moves.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "fixture.h"

namespace {

// A small deterministic generator, so a failure names its table.
class Draw {
 public:
  explicit Draw(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  int Between(int low, int high) {
    // One step of a linear congruential generator, wrapping modulo 2^32 as unsigned arithmetic
    // does. The low eight bits are shifted out because they repeat with short periods. The rest is
    // reduced to low..high, both ends included, so high must not lie below low.
    state_ = state_ * 1664525u + 1013904223u;
    return low + static_cast<int>((state_ >> 8) % static_cast<uint32_t>(high - low + 1));
  }
  int32_t Bits() {
    // A single draw carries only 24 bits after the shift, so two draws of 16 bits make up the full
    // word.
    return static_cast<int32_t>(static_cast<uint32_t>(Between(0, 0xFFFF)) << 16 |
                                static_cast<uint32_t>(Between(0, 0xFFFF)));
  }
  int32_t Any(const std::vector<int32_t>& odd, int low, int high) {
    // On average one call in four takes a value from the odd list, the others a number from low to
    // high.
    return Between(0, 3) == 0 ? odd[Between(0, static_cast<int>(odd.size()) - 1)]
                              : Between(low, high);
  }

 private:
  uint32_t state_;
};

// INT32_MIN matters because it has no positive counterpart: a face-down card is stored as a
// negative number, and negating this one would overflow.
const std::vector<int32_t> kOdd = {INT32_MIN, -105, -1, 0, 33, 50, 51, 99, 105, 3201, INT32_MAX};

Model HostileTable(uint32_t seed) {
  Draw d(seed);
  Model m = NewTable(d.Between(0, 11), d.Any(kOdd, -2, 40), d.Between(0, 5));
  m.CardCount = d.Any(kOdd, 0, 120);
  m.PanelCount = d.Any(kOdd, -1, 12);
  m.FoundationMask = d.Bits();
  m.AutoplayOn = true;
  for (int p = 0; p < kPileTableSize; ++p) {
    Pile& pile = m.Piles[p];
    // On average nine piles in ten hold 0 to 6 cards, so operations also get past their checks of
    // the count and reach the slots.
    pile.Count = d.Between(0, 9) == 0 ? d.Any(kOdd, -3, 110) : d.Between(0, 6);
    // Slots count from 1. Those above Count are filled too, so a read past the count meets an odd
    // card instead of a zero.
    for (int j = 1; j <= kMaxSlots; ++j) pile.Slot[j] = d.Any(kOdd, -104, 104);
    PileRule& r = m.PileRules[p];
    r.Left = d.Between(-100, 1000);
    r.Top = d.Between(-100, 800);
    r.FanStep = d.Between(-20, 40);
    r.RunMask = d.Any(kOdd, 0, 0xFF);
    r.BuildMask = d.Any(kOdd, 0, 0xFF);
    // About one pile in five ends up with no bits set: a quarter of the piles call Any here, and
    // three quarters of those calls return the plain 0.
    r.BlockMask = d.Between(0, 3) == 0 ? d.Any(kOdd, 0, 0) : d.Bits();
    r.EmptyRanks = d.Any(kOdd, 0, 0x3FFF);
    r.MaxPick = d.Any(kOdd, -1, 99);
    r.MaxOnEmpty = d.Any(kOdd, -1, 99);
    r.Capacity = d.Any(kOdd, -1, 120);
    r.DealLink = d.Any(kOdd, -0xFFFF, 4099);
  }
  for (int i = 0; i < kPlaceholderCount; ++i) {
    m.Placeholders[i] =
        Placeholder{m.PileRules[d.Between(0, 50)].Left, m.PileRules[d.Between(0, 50)].Top,
                    d.Between(0, 1) == 1, PlaceholderPicture::Outline, d.Between(0, 1) == 1};
    m.PlaceholderFlags[i] = d.Between(0, 7);
  }
  for (int h = 1; h <= kHistorySize; h += d.Between(1, 400)) {
    // The first field runs up to 3300 because the removal of a pair packs two pile numbers into
    // it, piles 22 and 23 as 2223.
    m.History[h] = UndoRecord{d.Any(kOdd, -40, 3300), d.Any(kOdd, -40, 40), d.Any(kOdd, -110, 110)};
  }
  m.HistoryTop = d.Any(kOdd, -2, kHistorySize + 2);
  m.HistoryEnd = d.Any(kOdd, -2, kHistorySize + 2);
  m.HintCursor = d.Any(kOdd, -5, 4000);
  // Drawn without regard to the piles, so it mostly names a run that does not exist.
  m.Selection = RunSelection{d.Any(kOdd, -2, 52), d.Any(kOdd, -110, 110), d.Any(kOdd, -2, 110),
                             d.Any(kOdd, -2, 110)};
  m.DragCard = d.Any(kOdd, -110, 110);
  for (int k = 0; k < kSpriteCount; ++k) {
    m.Sprites[k].Left = d.Between(-100, 1000);
    m.Sprites[k].Top = d.Between(-100, 2600);
  }
  return m;
}

// Runs every operation of the engine once with numbers drawn from the same odd set.
void RunEverything(Model& m, Draw& d, Screen& screen) {
  auto pile = [&] { return d.Any(kOdd, -3, 55); };
  auto card = [&] { return d.Any(kOdd, -110, 110); };
  // The calls share one model, so each starts from whatever the ones before it left behind. Return
  // values are dropped; the test looks only at the tables afterwards.
  SelectRun(m, card());
  CheckPickUp(m, RunUnder(m, card(), m.Selection));
  FindCard(m, card());
  TopRunStart(m, pile());
  PileIsFree(m, pile());
  PileAccepts(m, pile(), card(), d.Any(kOdd, -2, 110));
  GameDropCheck(m, pile(), pile(), d.Any(kOdd, -2, 110));
  DropTarget(m, {pile(), pile(), pile()});
  PlaceRun(m, pile(), pile());
  RecordMove(m, screen, pile(), pile(), d.Any(kOdd, -2, 110));
  RemoveFinishedSuit(m, screen, pile());
  RemovePair(m, pile(), pile());
  CarryOutDrop(m, screen, pile());
  SlideCard(m, screen, card(), pile());
  UndoMove(m, screen);
  RedoMove(m, screen);
  DealFromStock(m, screen);
  EmptyStockMouseDown(m, screen, d.Any(kOdd, -2, 12));
  DealFromReserve(m, screen);
  RunAutoplay(m, screen);
  FindHint(m);
  NextMove(m, screen);
  const Point pointer{d.Between(-50, 1100), d.Between(-50, 2600)};
  CardMouseDown(m, screen, card(), d.Between(0, 1) == 1, pointer, pointer);
  CardMouseMove(m, screen, true, pointer, 1024, 700);
  CardMouseUp(m, screen);
  // Has to stay last: the test ends by expecting at least one record and equal history ends, which
  // an undo after this line could upset.
  AppendHistory(m, pile(), pile(), card());
}

TEST(HostileTable, EveryOperationStaysWithinTheTables) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    Model m = HostileTable(seed);
    std::vector<bool> countWasValid;
    // Noted before anything runs, because a pile that starts with a count outside its slots need
    // not be repaired; only one that starts valid has to stay valid.
    for (const Pile& p : m.Piles) countWasValid.push_back(p.Count >= 0 && p.Count <= kMaxSlots);
    Draw d(seed + 7);
    SilentScreen screen;
    for (int round = 0; round < 4; ++round) RunEverything(m, d, screen);
    for (int p = 0; p < kPileTableSize; ++p) {
      if (countWasValid[p]) {
        EXPECT_GE(m.Piles[p].Count, 0) << "pile " << p;
        EXPECT_LE(m.Piles[p].Count, kMaxSlots) << "pile " << p;
      }
    }
    EXPECT_GE(m.HistoryTop, 1);
    EXPECT_LE(m.HistoryTop, kHistorySize);
    EXPECT_EQ(m.HistoryEnd, m.HistoryTop);
  }
}

}  // namespace
