/*
 * Plays games, random or from a list, on one table while two watchers look on: TableWatch, built
 * from the fresh deal, and Beside, which keeps a copy of a table about to be reloaded. Each action
 * reaches the table first, then Observe, then Follow, which plays it on the copy and compares the
 * two. SoakGame stops between gestures once either has a fault, while ReplayGame goes through the
 * whole list. Both end by joining the faults of the two watchers.
 */
#include "soak/soak_game.h"

#include <algorithm>
#include <optional>

#include "engine/piles.h"
#include "model/screen.h"
#include "soak/table_watch.h"

namespace {

// The table a reload replaced, played on with the same actions as the reloaded one: both must
// stay equal in everything the file keeps.
class Beside {
 public:
  // Must run before the reload, while the model still holds the old table. A second call drops the
  // copy still being followed and starts the count again, but a fault already found stays.
  void Start(const Model& saved, int actions) {
    table_ = saved;
    table_->HintCursor = 0;  // the file does not keep it: the reloaded hint starts over
    left_ = actions;
  }

  // The reload itself is passed over: it neither touches the copy nor uses up one of its actions.
  void Follow(const Action& a, const Model& reloaded) {
    if (!table_ || a.kind == Action::Kind::Reload) return;
    ApplyAction(*table_, screen_, a);
    const std::string differs = SavedFieldsDiffer(*table_, reloaded);
    // Only the first difference is kept, since the two tables may go on differing after it.
    if (!differs.empty() && fault_.empty()) {
      fault_ = "after a reload, " + FormatAction(a) +
               " left the reloaded table unlike the one "
               "it replaced: " +
               differs;
    }
    // With 40 gestures to follow, Start is given 120, so the copy goes after the 120th action.
    if (--left_ <= 0) table_.reset();
  }

  const std::string& Fault() const { return fault_; }

 private:
  std::optional<Model> table_;
  int left_ = 0;
  std::string fault_;
  SilentScreen screen_;
};

std::vector<std::string> AllFaults(const TableWatch& watch, const Beside& beside) {
  std::vector<std::string> faults = watch.Faults();
  if (!beside.Fault().empty()) faults.push_back(beside.Fault());
  return faults;
}

int FoundationCards(const Model& m) {
  int n = 0;
  for (int p = 1; p <= GamePiles(m); ++p) n += IsFoundation(m, p) ? CountOf(m, p) : 0;
  return n;
}

// Cards in neither the reserve nor a game pile, in suits of 13: of 104 cards with 78 left, 26 are
// gone, which makes 2.
int SuitsRemoved(const Model& m) {
  if (!m.Game.RemovesFinishedSuits) return 0;
  int n = CountOf(m, kReservePile);
  for (int p = 1; p <= GamePiles(m); ++p) n += CountOf(m, p);
  return (m.CardCount - n) / 13;
}

}  // namespace

void SoakStats::Add(const SoakStats& other) {
  actions += other.actions;
  gestures += other.gestures;
  moves += other.moves;
  historyChecks += other.historyChecks;
  reloads += other.reloads;
  foundationCards += other.foundationCards;
  suitsRemoved += other.suitsRemoved;
  longestHistory = std::max(longestHistory, other.longestHistory);
}

SoakReport SoakGame(const GameStart& start, uint64_t seed, const SoakPlan& plan) {
  SoakReport report;
  report.game.start = start;
  const std::optional<Model> dealt = DealStart(start);
  if (!dealt) {
    report.faults.push_back("no game entry is named " + start.entryName);
    return report;
  }
  Model m = *dealt;
  TableWatch watch(m);
  Beside beside;
  SilentScreen screen;
  RandomPlayer player(seed, plan.reload, plan.mix);
  player.watch = [&](const Model& now, const Action& a) {
    watch.Observe(now, a);
    beside.Follow(a, now);
  };
  SoakStats& stats = report.stats;
  const int dealtToFoundations = FoundationCards(m);
  int foundationCards = 0;
  int suitsRemoved = 0;
  for (int g = 0; g < plan.gestures && watch.Sound() && beside.Fault().empty(); ++g) {
    const int movesBefore = m.MoveCount;
    player.PlayGesture(m, screen, report.game.actions);
    ++stats.gestures;
    // MoveCount can end a gesture lower than it began; such a gesture adds 0 rather than taking
    // moves off the total.
    stats.moves += std::max(0, m.MoveCount - movesBefore);
    // The chances draw from the player's own generator, so the gestures that follow depend on the
    // plan as well as on the seed.
    if (player.draw().Chance(plan.historyCheckPercent)) {
      watch.CheckHistory(m);
      ++stats.historyChecks;
    }
    if (plan.reload != nullptr && player.draw().Chance(plan.reloadPercent)) {
      beside.Start(m, plan.followGestures * 3);
      player.Reload(m, screen, report.game.actions);
      ++stats.reloads;
    }
    // A high-water mark, as cards can leave the foundations again. Cards dealt there do not count:
    // 1 dealt and 9 now gives 8.
    foundationCards = std::max(foundationCards, FoundationCards(m) - dealtToFoundations);
    suitsRemoved = std::max(suitsRemoved, SuitsRemoved(m));
    stats.longestHistory = std::max(stats.longestHistory, m.HistoryEnd);
  }
  if (watch.Sound()) {
    watch.CheckHistory(m);
    ++stats.historyChecks;
  }
  stats.actions = static_cast<int64_t>(report.game.actions.size());
  stats.foundationCards = foundationCards;
  stats.suitsRemoved = suitsRemoved;
  report.faults = AllFaults(watch, beside);
  return report;
}

std::vector<std::string> ReplayGame(const PlayedGame& game, ReloadTable reload) {
  const std::optional<Model> dealt = DealStart(game.start);
  if (!dealt) return {"no game entry is named " + game.start.entryName};
  Model m = *dealt;
  TableWatch watch(m);
  Beside beside;
  SilentScreen screen;
  for (const Action& a : game.actions) {
    if (a.kind == Action::Kind::Reload && reload != nullptr) {
      // The list's full length outlasts the actions still to come, so the copy is followed to the
      // end or to the next reload.
      beside.Start(m, static_cast<int>(game.actions.size()));
    }
    ApplyAction(m, screen, a, reload);
    watch.Observe(m, a);
    beside.Follow(a, m);
  }
  watch.CheckHistory(m);
  return AllFaults(watch, beside);
}
