/*
 * Carries out a drop once its target pile has been chosen. A drop first tries to take cards off
 * the table as a pair; failing that, the selected run changes piles, the move is recorded and
 * autoplay follows. Placing comes before recording, because the turn-up looks at the card the run
 * has uncovered. The run is read from m.Selection, which must still match the piles when placing
 * begins.
 */
#include "engine/moves.h"

#include <cstdlib>
#include <vector>

#include "engine/autoplay.h"
#include "engine/card_sprites.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/relations.h"
#include "engine/title.h"
#include "model/packed_fields.h"
#include "model/sprites.h"

void SlideCard(Model& m, Screen& screen, int card, int pile) {
  const int c = CardIdOf(card);
  if (c == 0 || !IsPileIndex(pile)) return;
  Sprite& sprite = m.Sprites[c];
  const int x0 = sprite.Left;
  const int y0 = sprite.Top;
  const int x1 = m.PileRules[pile].Left;
  const int y1 = m.PileRules[pile].Top + m.PileRules[pile].FanStep;
  BringToFront(m, c);
  const int dx = x1 - x0;
  const int dy = y1 - y0;
  // The longer axis sets the number of steps: dx 300 and dy 100 give a step of 40 and 7 steps.
  // With both under 25, steps is 0 and the card goes straight to its place.
  const int longer = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
  int step = (std::abs(dx) + std::abs(dy)) / 10;
  if (step < 25) step = 25;
  const int steps = longer / step;
  // A faster pace shows fewer of the same frames; Off shows the card only where it lands.
  const int stride = SlideFrameStride(screen.speed());
  if (steps > 0 && stride > 0) {
    // Single precision, as the slide has always been stepped: the frames are part of the game.
    const float fx = static_cast<float>(dx) / static_cast<float>(steps);
    const float fy = static_cast<float>(dy) / static_cast<float>(steps);
    for (int i = 0; i <= steps; i += stride) {
      const float at = static_cast<float>(i);
      MoveSprite(m, c, x0 + static_cast<int>(at * fx), y0 + static_cast<int>(at * fy));
      screen.repaint();
    }
  }
  // The frames can stop short of the end when the stride skips the last one, so the exact place is
  // set here.
  MoveSprite(m, c, x1, y1);
  screen.repaint();
}

void PlaceRun(Model& m, int from, int to) {
  const RunSelection sel = m.Selection;
  if (!SelectionIsCurrent(m) || sel.SelPile != from || !IsGamePile(m, to)) return;
  const int n = sel.SelCount;
  std::vector<int32_t> run(static_cast<size_t>(n));  // bottom card first
  // TakeCard yields the top card first, so the vector is filled from its end and the run keeps its
  // order on the new pile.
  for (int i = n - 1; i >= 0; --i) run[static_cast<size_t>(i)] = TakeCard(m, from);
  // Placing a card shows its face: the dragged sprite gives up the run picture it carried.
  for (const int32_t card : run) PutCard(m, to, card);
}

void RecordMove(Model& m, Screen& screen, int from, int to, int n) {
  if (!IsGamePile(m, from) || !IsGamePile(m, to)) return;  // a record names piles of the game
  UpdateTitle(m);
  AppendHistory(m, from, to, n);
  // A negative top is a face-down card. The minus sign on To marks the turn-up in the newest
  // record (pile 5 becomes -5), so the record has to be appended first.
  if (TopOf(m, from) < 0) {
    TurnCard(m, from, CountOf(m, from), true);
    m.History[m.HistoryTop].To = -to;
  }
  if (m.Game.RemovesFinishedSuits) RemoveFinishedSuit(m, screen, to);
}

void RemoveFinishedSuit(Model& m, Screen& screen, int to) {
  constexpr int kSuit = 13;
  // The pile's RunMask decides which cards join. With 20 cards and a run starting at slot 8, the
  // length is 20 - 8 + 1 = 13, just enough.
  if (CountOf(m, to) < kSuit || CountOf(m, to) - TopRunStart(m, to) + 1 < kSuit) return;
  for (int i = 0; i < kSuit; ++i) {
    const int c = CardIdOf(TopOf(m, to));
    if (c != 0) m.Sprites[c].Top = ParkTop;
    screen.repaint();
    TakeCard(m, to);
  }
  // The suit's removal gets no record of its own, so older records would no longer fit the piles.
  ClearHistory(m);
  if (TopOf(m, to) < 0) TurnCard(m, to, CountOf(m, to), true);
}

bool RemovePair(Model& m, int from, int to) {
  if (!RemovesPairs(m) || !IsGamePile(m, m.Game.PairDiscard) || to == m.Game.PairCell ||
      !IsGamePile(m, from) || !IsGamePile(m, to)) {
    return false;
  }
  const int32_t x = TopOf(m, from);
  const int32_t y = TopOf(m, to);
  if (x <= 0) return false;
  UndoRecord record;
  if (y > 0 && RankOf(m, x) + RankOf(m, y) == m.Game.AddedRankSum) {
    TakeCard(m, from);
    TakeCard(m, to);
    PutCard(m, m.Game.PairDiscard, x);
    PutCard(m, m.Game.PairDiscard, y);
    record = {PairRecordFrom(from, to), m.Game.PairDiscard, 2};
  } else if (LeavesTheTable(m, x)) {
    TakeCard(m, from);
    PutCard(m, m.Game.PairDiscard, x);
    record = {from, m.Game.PairDiscard, 1};
  } else {
    return false;
  }
  UpdateTitle(m);
  AppendHistory(m, record.From, record.To, record.Count);
  m.DragCard = 0;
  return true;
}

void CarryOutDrop(Model& m, Screen& screen, int to) {
  if (!SelectionIsCurrent(m) || !IsGamePile(m, to)) return;
  const int from = m.Selection.SelPile;
  const int n = m.Selection.SelCount;
  // RemovePair records its own move and clears DragCard, so a successful removal ends the drop
  // here.
  if (RemovePair(m, from, to)) return;
  PlaceRun(m, from, to);
  RecordMove(m, screen, from, to, n);
  RunAutoplay(m, screen);
  m.DragCard = 0;
}
