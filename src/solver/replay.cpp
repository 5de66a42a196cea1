/*
 * Carries out solver moves on a model through the engine's press, drop and deal functions.
 * PlaySolverMove checks the pile numbers, then hands the move to the helper for its kind. Where
 * the engine call's own result is not used, the helper compares pile counts to tell whether the
 * move happened. LineWins chains the moves on a copy.
 */
#include "solver/replay.h"

#include "engine/moves.h"
#include "engine/piles.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "games/won.h"

namespace {

bool PlayDrop(Model& m, Screen& screen, const SolverMove& move) {
  const int n = CountOf(m, move.from);
  // The run's deepest card: with 7 cards and a count of 3, slot 5.
  const int32_t card = SlotOf(m, move.from, n - move.count + 1);
  // SelectRun must come before the SelCount test, which reads the selection it made. The engine
  // has to pick up exactly the run asked for, no longer or shorter.
  if (move.count < 1 || SelectRun(m, card) != PickUp::Run || m.Selection.SelCount != move.count ||
      DropTarget(m, {move.to}) != move.to) {
    return false;
  }
  m.DragCard = CardIdOf(card);
  CarryOutDrop(m, screen, move.to);
  m.DragCard = 0;
  return true;
}

bool PlayStock(Model& m, Screen& screen, const SolverMove& move) {
  const int32_t top = TopOf(m, move.from);
  // Face-down cards are negative, so a face-up top is refused here.
  if (top >= 0 || SelectRun(m, -top) != PickUp::FaceDown) return false;
  const int before = CountOf(m, move.from);
  m.DragCard = top;
  DealFromStock(m, screen);
  return CountOf(m, move.from) < before;
}

// The press on the placeholder the stock lies on.
bool PlayRecycle(Model& m, Screen& screen, const SolverMove& move) {
  const PileRule& stock = m.PileRules[move.from];
  for (int i = 0; i < m.PanelCount && i < kPlaceholderCount; ++i) {
    const Placeholder& panel = m.Placeholders[i];
    // The stock's placeholder is known by lying at the same position.
    if (!panel.Visible || !panel.StockClick || panel.Left != stock.Left || panel.Top != stock.Top) {
      continue;
    }
    m.DragCard = 0;
    EmptyStockMouseDown(m, screen, i);
    return CountOf(m, move.from) > 0;
  }
  return false;
}

bool PlayDeal(Model& m, Screen& screen) {
  const int before = CountOf(m, kReservePile);
  DealFromReserve(m, screen);
  return CountOf(m, kReservePile) < before;
}

}  // namespace

bool PlaySolverMove(Model& m, Screen& screen, const SolverMove& move) {
  const bool drop = move.kind == SolverMove::Kind::Move || move.kind == SolverMove::Kind::Pair;
  // A deal names no pile to check, and only drops need a valid target.
  if ((move.kind != SolverMove::Kind::Deal && !IsGamePile(m, move.from)) ||
      (drop && !IsGamePile(m, move.to))) {
    return false;
  }
  switch (move.kind) {
    case SolverMove::Kind::Move:
    case SolverMove::Kind::Pair:
      return PlayDrop(m, screen, move);
    case SolverMove::Kind::Stock:
      return PlayStock(m, screen, move);
    case SolverMove::Kind::Recycle:
      return PlayRecycle(m, screen, move);
    case SolverMove::Kind::Deal:
      return PlayDeal(m, screen);
  }
  return false;
}

// An empty line wins only if the table is already won.
bool LineWins(const Model& table, const std::vector<SolverMove>& line) {
  Model m = table;
  SilentScreen screen;
  for (const SolverMove& move : line) {
    if (!PlaySolverMove(m, screen, move)) return false;
  }
  return GameIsWon(m);
}
