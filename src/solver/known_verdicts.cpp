/*
 * Reduces a table to two byte strings, one for its rules and one for its cards, and stores
 * verdicts under them. StudyResult replays a winning line on a copy and records the cards after
 * each move. Learn files those records under the one set of rules the store holds at a time, and
 * Find answers only when both strings match.
 */
#include "solver/known_verdicts.h"

#include "solver/replay.h"

namespace {

// Each value takes the same four bytes, so neighbouring fields cannot run together.
void Append(std::string& key, int32_t value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything besides the cards that decides which moves there are and what they do: the game,
// its pile rule records and rules, and the switches. Not where a pile lies: a column's next card
// moves down as it grows.
std::string RulesBytes(const Model& m) {
  std::string key;
  key.reserve(1800);
  for (int32_t value : {m.GameKind, m.GameVariant, m.PileCount, m.CardCount, m.PanelCount,
                        m.FoundationMask, int32_t{m.AutoplayOn}}) {
    Append(key, value);
  }
  for (const PileRule& r : m.PileRules) {
    for (int32_t value : {r.RunMask, r.BuildMask, r.BlockMask, r.EmptyRanks, r.MaxPick,
                          r.MaxOnEmpty, r.Capacity, r.DealLink}) {
      Append(key, value);
    }
  }
  const GameRule& g = m.Game;
  for (int32_t value :
       {g.AddedRelation, g.AddedRankSum, g.AddedAloneRank, g.AddedRankSteps, g.LiftFirst,
        g.LiftLast, g.EmptyTargetFirst, g.EmptyTargetLast, g.PairDiscard, g.PairCell,
        int32_t{g.RemovesFinishedSuits}, g.DealRow, int32_t{g.DealNeedsFullRow}, g.ClearToWin}) {
    Append(key, value);
  }
  for (int32_t flags : m.PlaceholderFlags) Append(key, flags);
  return key;
}

// The cards of every pile, face-down ones told apart, and which stock places take a press.
std::string CardBytes(const Model& m) {
  std::string key;
  key.reserve(kPileTableSize + kMaxCardId + kPlaceholderCount);
  for (const Pile& pile : m.Piles) {
    // The count goes before the cards so that pile borders count: card 5 on the first of two piles
    // gives 1 5 0, on the second 0 1 5.
    key.push_back(static_cast<char>(pile.Count));
    for (int i = 1; i <= pile.Count && i <= kMaxSlots; ++i) {
      key.push_back(static_cast<char>(pile.Slot[static_cast<std::size_t>(i)]));
    }
  }
  for (const Placeholder& p : m.Placeholders) {
    key.push_back(static_cast<char>((p.Visible ? 1 : 0) | (p.StockClick ? 2 : 0)));
  }
  return key;
}

}  // namespace

std::string VerdictKey(const Model& table) { return RulesBytes(table) + CardBytes(table); }

SolverLesson StudyResult(const Model& table, const SolverResult& result) {
  SolverLesson lesson;
  // The empty lesson has no tables, so Learn returns before it can clear anything. A GaveUp is
  // recorded like any other verdict.
  if (result.verdict == SolverVerdict::Cancelled) return lesson;
  lesson.rules = RulesBytes(table);
  lesson.verdict = result.verdict;
  lesson.tables.push_back({CardBytes(table), 0});
  if (result.verdict != SolverVerdict::Winnable) return lesson;
  // One copy of the line serves every table, each holding only its offset.
  lesson.line = std::make_shared<const std::vector<SolverMove>>(result.line);
  Model m = table;
  SilentScreen screen;
  for (std::size_t i = 0; i < result.line.size(); ++i) {
    // A refused move may leave m partly changed, so it is not recorded; the tables before it stay.
    if (!PlaySolverMove(m, screen, result.line[i])) break;
    // After move i the rest starts at i + 1; after the last of 3 moves that is 3, an empty rest.
    lesson.tables.push_back({CardBytes(m), i + 1});
  }
  return lesson;
}

std::optional<KnownVerdict> KnownVerdicts::Find(const Model& table) const {
  if (known_.empty() || RulesBytes(table) != rules_) return std::nullopt;
  const auto found = known_.find(CardBytes(table));
  if (found == known_.end()) return std::nullopt;
  const Entry& entry = found->second;
  KnownVerdict verdict{entry.verdict, {}};
  if (entry.line) {
    verdict.line.assign(entry.line->begin() + static_cast<std::ptrdiff_t>(entry.lineFrom),
                        entry.line->end());
  }
  return verdict;
}

void KnownVerdicts::Learn(const SolverLesson& lesson) {
  if (lesson.tables.empty()) return;
  // The map is keyed by cards alone, so entries of other rules would answer wrongly.
  if (lesson.rules != rules_) {
    known_.clear();
    order_.clear();
    rules_ = lesson.rules;
  }
  for (const SolverLesson::Table& t : lesson.tables) {
    const auto [at, added] =
        known_.insert_or_assign(t.key, Entry{lesson.verdict, lesson.line, t.lineFrom});
    // A key met again keeps its old place, so order_ holds each key once and eviction stays in
    // step with the map.
    if (added) order_.push_back(t.key);
  }
  // A lesson of 8200 new tables drops its own first 8, the searched table among them.
  while (known_.size() > kMaxTables) {
    known_.erase(order_.front());
    order_.pop_front();
  }
}
