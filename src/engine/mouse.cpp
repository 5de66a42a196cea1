#include "engine/mouse.h"

#include <vector>

#include "engine/card_sprites.h"
#include "engine/hit_test.h"
#include "engine/moves.h"
#include "engine/piles.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "model/sprites.h"

namespace {

constexpr int kLiftOffset = 5;

// A card of the game whose sprite is on the table.
bool CardOnTable(const Model& m, int card) {
  return card >= 1 && card <= m.CardCount && card <= kMaxCardId && OnTable(m.Sprites[card]);
}

bool Between(int v, int low, int high) { return v >= low && v <= high; }

// The right-button peek: the card under the pointer with the greatest Top (the lowest id
// among equal Tops; a Top of 0 or less never wins), else card 1, shown whole on top.
void Peek(Model& m, Point pointer) {
  int chosen = 1;
  int bestTop = 0;
  for (int c = 1; c <= m.CardCount && c <= kMaxCardId; ++c) {
    const Sprite& s = m.Sprites[c];
    if (CardOnTable(m, c) && Between(pointer.X, s.Left, s.Left + s.Width) &&
        Between(pointer.Y, s.Top, s.Top + s.Height) && s.Top > bestTop) {
      chosen = c;
      bestTop = s.Top;
    }
  }
  const uint32_t stack = m.Sprites[DragSprite].Stack;
  m.Sprites[DragSprite] = m.Sprites[chosen];
  m.Sprites[DragSprite].Stack = stack;
  m.Sprites[DragSprite].Visible = true;
  BringToFront(m, DragSprite);
  m.DragCard = 0;
}

// The run is drawn into the pressed card's sprite, the cards above it parked, and the whole
// lifted 5 pixels right and down; the DragSprite keeps the place to go back to.
void Lift(Model& m, int card) {
  const RunSelection& sel = m.Selection;
  ShowRunPicture(m, sel.SelPile, sel.SelFrom);
  for (int k = sel.SelFrom + 1; k <= sel.SelTo; ++k) {
    const int above = CardIdOf(SlotOf(m, sel.SelPile, k));
    if (above != 0) m.Sprites[above].Top = ParkTop;
  }
  BringToFront(m, card);
  const Sprite& sprite = m.Sprites[card];
  MoveSprite(m, card, sprite.Left + kLiftOffset, sprite.Top + kLiftOffset);
  m.DragAnchor.X += kLiftOffset;
  m.DragAnchor.Y += kLiftOffset;
}

// Piles whose top-card box meets the dragged run's rectangle, in ascending order.
std::vector<int> DropCandidates(const Model& m, const Sprite& run) {
  std::vector<int> candidates;
  for (int p = 1; p <= GamePiles(m); ++p) {
    const PileRule& r = m.PileRules[p];
    const bool across = Between(r.Left, run.Left, run.Left + run.Width) ||
                        Between(r.Left + kCardWidth, run.Left, run.Left + run.Width);
    const bool down = Between(r.Top, run.Top, run.Top + run.Height) ||
                      Between(r.Top + kCardHeight, run.Top, run.Top + run.Height);
    if (across && down) candidates.push_back(p);
  }
  return candidates;
}

// A refused drop: the run goes back to its place, fanned as before, and nothing is recorded.
void SnapBack(Model& m, int card) {
  const RunSelection& sel = m.Selection;
  PutBackRunCard(m, card);
  const int top = m.Sprites[card].Top;
  const int fanStep = IsPileIndex(sel.SelPile) ? m.PileRules[sel.SelPile].FanStep : 0;
  for (int k = sel.SelFrom + 1; k <= sel.SelTo; ++k) {
    const int above = CardIdOf(SlotOf(m, sel.SelPile, k));
    if (above == 0) continue;
    m.Sprites[above].Top = top + (k - sel.SelFrom) * fanStep;
    BringToFront(m, above);
  }
  m.DragCard = 0;
}

// The lifted run let go over the candidate piles: dropped on the first that takes it, or back.
void Release(Model& m, Screen& screen, int card, const std::vector<int>& candidates) {
  const int target = DropTarget(m, candidates);
  if (target == 0) {
    SnapBack(m, card);
    return;
  }
  CarryOutDrop(m, screen, target);
  m.DragCard = 0;
}

}  // namespace

void CardMouseDown(Model& m, Screen&, int card, bool rightButton, Point inSprite, Point pointer) {
  m.Sprites[DragSprite].Visible = false;
  if (rightButton) {
    if (m.DragCard == 0) Peek(m, pointer);
    return;
  }
  // A second press while a run is lifted (another button) leaves the drag alone.
  if (m.DragCard > 0) return;
  m.DragAnchor = inSprite;
  m.DragCard = 0;
  if (!CardOnTable(m, card)) return;
  switch (SelectRun(m, card)) {
    case PickUp::Nothing:
      return;
    case PickUp::FaceDown:
      m.DragCard = -card;
      return;
    case PickUp::Run:
      m.DragCard = card;
      Lift(m, card);
      return;
  }
}

void CardMouseMove(Model& m, Screen& screen, bool leftHeld, Point pointer, int clientWidth,
                   int clientHeight) {
  m.Sprites[DragSprite].Visible = false;
  if (m.DragCard <= 0 || !leftHeld || m.DragCard > kMaxCardId) return;
  // The press point plus the lift offset stays under the pointer.
  int left = pointer.X - m.DragAnchor.X;
  int top = pointer.Y - m.DragAnchor.Y;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (left + kCardWidth > clientWidth) left = clientWidth - kCardWidth;
  if (top + kCardHeight > clientHeight) top = clientHeight - kCardHeight;
  MoveSprite(m, m.DragCard, left, top);
  screen.repaint();
}

int HeldRunTarget(const Model& m) {
  const int card = m.DragCard > 0 ? CardIdOf(m.DragCard) : 0;
  if (card == 0) return 0;
  return DropTarget(m, DropCandidates(m, m.Sprites[card]));
}

int HeldRunTargetOn(const Model& m, int pile) {
  return m.DragCard > 0 && CardIdOf(m.DragCard) != 0 ? DropTarget(m, {pile}) : 0;
}

void CardMouseUp(Model& m, Screen& screen) {
  if (m.DragCard == 0) {
    m.Sprites[DragSprite].Visible = false;
    return;
  }
  if (m.DragCard < 0) {
    DealFromStock(m, screen);
    return;
  }
  const int card = CardIdOf(m.DragCard);
  if (card == 0) {
    m.DragCard = 0;
    return;
  }
  Release(m, screen, card, DropCandidates(m, m.Sprites[card]));
}

void DropOnPile(Model& m, Screen& screen, int pile) {
  const int card = m.DragCard > 0 ? CardIdOf(m.DragCard) : 0;
  if (card == 0) return;
  Release(m, screen, card, {pile});
}

void PutBackRun(Model& m) {
  const int card = m.DragCard > 0 ? CardIdOf(m.DragCard) : 0;
  if (card == 0) return;
  SnapBack(m, card);
}

void EndPress(Model& m, Screen& screen) {
  if (m.DragCard > 0) CardMouseUp(m, screen);
  m.DragCard = 0;
  m.Sprites[DragSprite].Visible = false;
}
