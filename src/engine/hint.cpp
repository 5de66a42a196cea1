#include "engine/hint.h"

#include <algorithm>

#include "engine/card_sprites.h"
#include "engine/moves.h"
#include "engine/piles.h"
#include "engine/relations.h"
#include "model/sprites.h"

namespace {

constexpr int kHintRestMs = 200;
constexpr int kKingFlashMs = 200;

// Pile t takes card c as the first of k cards: by its rules, freedom, capacity and the game.
bool RunMayGo(const Model& m, int from, int to, int32_t card, int k) {
  if (IsOwnPileDrop(m, from, to, card)) return false;
  const PileRule& rule = m.PileRules[to];
  const bool fits =
      CountOf(m, to) > 0
          ? (CardRelation(m, card, TopOf(m, to)) & rule.BuildMask) > 0 && PileIsFree(m, to)
          : HasRankBit(rule.EmptyRanks, RankOf(m, card));
  return fits && CountOf(m, to) + k <= rule.Capacity && GameDropCheck(m, from, to, k);
}

// Foundation t takes the top card of s alone, by its rules and capacity only.
bool TopCardMayGo(const Model& m, int from, int to) {
  const PileRule& rule = m.PileRules[to];
  const int32_t top = TopOf(m, from);
  const bool fits = CountOf(m, to) > 0 ? (CardRelation(m, top, TopOf(m, to)) & rule.BuildMask) > 0
                                       : HasRankBit(rule.EmptyRanks, RankOf(m, top));
  return fits && CountOf(m, to) + 1 <= rule.Capacity;
}

// A King that leaves the table by itself (LeavesTheTable) flashes as a two-colour mask of itself.
void FlashKing(Model& m, Screen& screen, int card) {
  Sprite& sprite = m.Sprites[card];
  sprite.Shows = Picture::KingMask;
  sprite.FaceCard = card;
  screen.repaint();
  PauseAtPace(screen, kKingFlashMs);
  SetCardPicture(m, card, kShowFace);
}

// The run glides to its target as one picture, rests, and glides back; every sprite it
// touched is then as it was.
void SlideThereAndBack(Model& m, Screen& screen, const HintMove& h) {
  const int s = h.Source;
  const int card = CardIdOf(h.Card);
  ShowRunPicture(m, s, h.First);
  const int count = CountOf(m, s);
  for (int j = h.First + 1; j <= count; ++j) m.Sprites[CardIdOf(SlotOf(m, s, j))].Visible = false;
  SlideCard(m, screen, card, h.Target);
  PauseAtPace(screen, kHintRestMs);
  // SlideCard aims one FanStep above a pile's Top: lowering Top by the run for the slide back
  // brings the picture to the run's own first place.
  PileRule& source = m.PileRules[s];
  const int lowered = source.FanStep * h.Count;
  source.Top -= lowered;
  SlideCard(m, screen, card, s);
  source.Top += lowered;
  PutBackRunCard(m, card);
  for (int j = h.First + 1; j <= count; ++j) {
    const int above = CardIdOf(SlotOf(m, s, j));
    m.Sprites[above].Visible = true;
    BringToFront(m, above);
  }
}

}  // namespace

HintMove FindHint(const Model& m) {
  const int piles = GamePiles(m);
  if (piles == 0) return {};
  const int cursor = m.HintCursor < 0 ? 0 : m.HintCursor;
  const int sc = cursor / 100;
  const int tc = cursor % 100;
  // The cursor's source comes first and, with the targets before the cursor, once more last.
  for (int u = sc; u <= sc + piles; ++u) {
    const int s = u % piles + 1;
    const int count = CountOf(m, s);
    if (IsFoundation(m, s) || count == 0) continue;
    int k = count - TopRunStart(m, s) + 1;
    k = std::min(k, m.PileRules[s].MaxPick);
    if (HasLiftLimit(m)) k = std::min(k, EmptyCount(m) + 1);
    if (k <= 0) continue;  // before k counts the first slot: a damaged MaxPick may be far below 0
    const int first = count - k + 1;
    if (!PileIsFree(m, s) || SlotOf(m, s, first) < 0) continue;
    const int32_t card = SlotOf(m, s, first);
    for (int t = u == sc ? tc + 1 : 1; t <= piles; ++t) {
      if (RunMayGo(m, s, t, card, k)) return {s, t, first, k, card};
      if (IsFoundation(m, t) && TopCardMayGo(m, s, t)) return {s, t, count, 1, TopOf(m, s)};
    }
  }
  return {};
}

void ShowHint(Model& m, Screen& screen, const HintMove& h) {
  if (h.Source == 0 || CardIdOf(h.Card) == 0) return;
  if (LeavesTheTable(m, h.Card)) {
    FlashKing(m, screen, CardIdOf(h.Card));
  } else {
    SlideThereAndBack(m, screen, h);
  }
}

void NextMove(Model& m, Screen& screen) {
  const HintMove h = FindHint(m);
  if (h.Source == 0) {
    m.HintCursor = 0;
    return;
  }
  const int piles = GamePiles(m);
  int target = h.Target;
  if (LeavesTheTable(m, h.Card)) {
    FlashKing(m, screen, CardIdOf(h.Card));
    target = piles;  // the next search starts at the next source
  } else {
    SlideThereAndBack(m, screen, h);
  }
  int nextSource = h.Source;
  int nextTarget = target + 1;
  if (nextTarget > piles) {
    nextTarget = 1;
    nextSource += 1;
  }
  if (nextSource > piles) nextSource = 1;
  m.HintCursor = (nextSource - 1) * 100 + (nextTarget - 1);
}
