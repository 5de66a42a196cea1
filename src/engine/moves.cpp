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

namespace {}  // namespace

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
  const int longer = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
  int step = (std::abs(dx) + std::abs(dy)) / 10;
  if (step < 25) step = 25;
  const int steps = longer / step;
  if (steps > 0) {
    // Single precision, as the slide has always been stepped: the frames are part of the game.
    const float fx = static_cast<float>(dx) / static_cast<float>(steps);
    const float fy = static_cast<float>(dy) / static_cast<float>(steps);
    for (int i = 0; i <= steps; ++i) {
      const float at = static_cast<float>(i);
      MoveSprite(m, c, x0 + static_cast<int>(at * fx), y0 + static_cast<int>(at * fy));
      screen.repaint();
    }
  }
  MoveSprite(m, c, x1, y1);
  screen.repaint();
}

void PlaceRun(Model& m, int a, int b) {
  const RunSelection sel = m.Selection;
  if (!SelectionIsCurrent(m) || sel.SelPile != a || !IsGamePile(m, b)) return;
  const int n = sel.SelCount;
  std::vector<int32_t> run(static_cast<size_t>(n));  // bottom card first
  for (int i = n - 1; i >= 0; --i) run[static_cast<size_t>(i)] = TakeCard(m, a);
  // Placing a card shows its face: the dragged sprite gives up the run picture it carried.
  for (const int32_t card : run) PutCard(m, b, card);
}

void RecordMove(Model& m, Screen& screen, int a, int b, int n) {
  if (!IsGamePile(m, a) || !IsGamePile(m, b)) return;  // a record names piles of the game
  UpdateTitle(m);
  AppendHistory(m, a, b, n);
  if (TopOf(m, a) < 0) {
    TurnCard(m, a, CountOf(m, a), true);
    m.History[m.HistoryTop].To = -b;
  }
  if (m.Game.RemovesFinishedSuits) RemoveFinishedSuit(m, screen, b);
}

void RemoveFinishedSuit(Model& m, Screen& screen, int b) {
  constexpr int kSuit = 13;
  if (CountOf(m, b) < kSuit || CountOf(m, b) - TopRunStart(m, b) + 1 < kSuit) return;
  for (int i = 0; i < kSuit; ++i) {
    const int c = CardIdOf(TopOf(m, b));
    if (c != 0) m.Sprites[c].Top = ParkTop;
    screen.repaint();
    TakeCard(m, b);
  }
  ClearHistory(m);
  if (TopOf(m, b) < 0) TurnCard(m, b, CountOf(m, b), true);
}

bool RemovePair(Model& m, int a, int b) {
  if (!RemovesPairs(m) || !IsGamePile(m, m.Game.PairDiscard) || b == m.Game.PairCell ||
      !IsGamePile(m, a) || !IsGamePile(m, b)) {
    return false;
  }
  const int32_t x = TopOf(m, a);
  const int32_t y = TopOf(m, b);
  if (x <= 0) return false;
  UndoRecord record;
  if (y > 0 && RankOf(m, x) + RankOf(m, y) == 13) {
    TakeCard(m, a);
    TakeCard(m, b);
    PutCard(m, m.Game.PairDiscard, x);
    PutCard(m, m.Game.PairDiscard, y);
    record = {PairRecordFrom(a, b), m.Game.PairDiscard, 2};
  } else if (RankOf(m, x) == 13) {
    TakeCard(m, a);
    PutCard(m, m.Game.PairDiscard, x);
    record = {a, m.Game.PairDiscard, 1};
  } else {
    return false;
  }
  UpdateTitle(m);
  AppendHistory(m, record.From, record.To, record.Count);
  m.DragCard = 0;
  return true;
}

void CarryOutDrop(Model& m, Screen& screen, int b) {
  if (!SelectionIsCurrent(m) || !IsGamePile(m, b)) return;
  const int a = m.Selection.SelPile;
  const int n = m.Selection.SelCount;
  if (RemovePair(m, a, b)) return;
  PlaceRun(m, a, b);
  RecordMove(m, screen, a, b, n);
  RunAutoplay(m, screen);
  m.DragCard = 0;
}
