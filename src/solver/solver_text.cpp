/*
 * Turns moves and verdicts into fixed text by switching on their enum, without reading the table.
 */
#include <string>

#include "solver/solver.h"

std::string SolverMoveText(const SolverMove& move) {
  // The uint8_t pile number is promoted to int, so pile 7 gives "7", not a control character.
  const std::string from = std::to_string(move.from);
  const std::string to = std::to_string(move.to);
  switch (move.kind) {
    case SolverMove::Kind::Move:
      return "move " + from + ' ' + to + ' ' + std::to_string(move.count);
    case SolverMove::Kind::Stock:
      return "stock " + from;
    case SolverMove::Kind::Recycle:
      return "recycle " + from;
    case SolverMove::Kind::Deal:
      return "deal";
    case SolverMove::Kind::Pair:
      // A King removed alone with To == From repeats its pile: "pair 5 5".
      return "pair " + from + ' ' + to;
  }
  return {};
}

const char* SolverVerdictText(SolverVerdict verdict) {
  switch (verdict) {
    case SolverVerdict::Winnable:
      return "winnable";
    case SolverVerdict::CannotBeWon:
      return "cannot be won";
    case SolverVerdict::GaveUp:
      return "gave up";
    case SolverVerdict::Cancelled:
      return "cancelled";
  }
  // Reached only by a value outside the enumerators.
  return "";
}
