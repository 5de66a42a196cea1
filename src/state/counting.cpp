#include "state/counting.h"

#include <algorithm>

#include "games/game_entries.h"
#include "games/new_game.h"
#include "games/won.h"

namespace {

// Figures stop at the largest the file keeps rather than overflow.
void AddOne(int32_t& figure) {
  if (figure < kMaxStatistic) figure += 1;
}

bool SameGame(const GameInPlay& game, const Model& m) {
  return game.Kind == m.GameKind && game.Variant == m.GameVariant && game.Number == m.GameNumber &&
         m.MoveCount >= game.MoveCount && m.Piles[kReservePile].Count <= game.ReserveCount;
}

bool MoveMade(const GameInPlay& game, const Model& m) {
  return m.MoveCount > 0 || m.Piles[kReservePile].Count < game.DealtReserve;
}

// Where the counting puts each game: the figures of any deal, or those of deals made as
// winnable for the game last dealt that way.
struct Sets {
  Statistics& anyDeal;
  Statistics& winnable;
  int winnableEntry;
  int32_t winnableNumber;
};

void StartGame(GameInPlay& game, const Model& m, const Sets& sets) {
  game.Winnable = sets.winnableEntry >= 0 &&
                  sets.winnableEntry == EntryIndex(m.GameKind, m.GameVariant) &&
                  sets.winnableNumber == m.GameNumber;
  game.Kind = m.GameKind;
  game.Variant = m.GameVariant;
  game.Number = m.GameNumber;
  // The table may be one restored halfway through, so the Reserve of the deal is dealt again.
  game.DealtReserve = FreshDeal(m.GameKind, m.GameVariant, m.GameNumber).Piles[kReservePile].Count;
  game.Counted = false;
  game.WinCounted = false;
  game.WasWon = false;
}

CountResult Count(GameInPlay& game, const Sets& sets, const Model& m) {
  CountResult result;
  const int entry = EntryIndex(m.GameKind, m.GameVariant);
  const bool won = GameIsWon(m);
  if (!game.Seen) {
    // The table at start: a restored game was counted in the session that played it.
    game.Seen = true;
    StartGame(game, m, sets);
    game.Counted = MoveMade(game, m);
    game.WinCounted = won;
    game.WasWon = won;
  } else if (!SameGame(game, m)) {
    const int left = EntryIndex(game.Kind, game.Variant);
    Statistics& leftStats = game.Winnable ? sets.winnable : sets.anyDeal;
    if (left >= 0 && game.Counted && !game.WinCounted && leftStats[left].CurrentStreak != 0) {
      leftStats[left].CurrentStreak = 0;
      result.Changed = true;
    }
    StartGame(game, m, sets);
  }
  game.MoveCount = m.MoveCount;
  game.ReserveCount = m.Piles[kReservePile].Count;
  if (entry < 0) return result;

  EntryStatistics& e = (game.Winnable ? sets.winnable : sets.anyDeal)[entry];
  if (!game.Counted && MoveMade(game, m)) {
    game.Counted = true;
    AddOne(e.Played);
    result.Changed = true;
  }
  if (won && !game.WasWon) result.JustWon = true;
  if (won && !game.WinCounted) {
    game.WinCounted = true;
    // A win is always a game played: also one counted before the figures were reset or lost.
    if (e.Played <= e.Won) AddOne(e.Played);
    game.Counted = true;
    AddOne(e.Won);
    AddOne(e.CurrentStreak);
    e.BestStreak = std::max(e.BestStreak, e.CurrentStreak);
    const int32_t moves = std::max(MovesOf(m), 1);
    e.FewestMoves = e.FewestMoves == 0 ? moves : std::min(e.FewestMoves, moves);
    result.Changed = true;
  }
  game.WasWon = won;
  return result;
}

}  // namespace

CountResult CountSettledTable(GameInPlay& game, Statistics& stats, const Model& m) {
  return Count(game, {stats, stats, -1, 0}, m);
}

CountResult CountSettledTable(GameInPlay& game, DealStatistics& stats, const Model& m) {
  return Count(game, {stats.AnyDeal, stats.Winnable, stats.WinnableEntry, stats.WinnableNumber}, m);
}
