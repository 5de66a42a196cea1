// The engine on real deals: a hint press, autoplay, undo and redo, NewGame for every game entry
// and a seeded random game (the soak's player, its actions chosen before the clock runs). Every
// case runs with a Screen that never waits, so the figures are the engine's own work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/autoplay.h"
#include "engine/card_sprites.h"
#include "engine/hint.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "games/menu.h"
#include "games/new_game.h"
#include "soak/random_player.h"
#include "state/state_directory.h"
#include "state/state_file.h"

namespace {

constexpr int kGameNumber = 4711;
constexpr int kHistoryDepth = 1000;

const GameEntry& Entry(int32_t kind, int32_t variant) { return *FindGameEntry(kind, variant); }

// A benchmark's name: what it measures and the entry's caption without its spacing
// ("HintPress/Spider4").
std::string Named(const char* what, const GameEntry& entry) {
  std::string name = std::string(what) + "/";
  for (const char* c = entry.Caption; *c != '\0'; ++c) {
    if (*c != ' ') name += *c;
  }
  return name;
}

Model Deal(const GameEntry& entry) { return FreshDeal(entry.Kind, entry.Variant, kGameNumber); }

// One press of Next Move: the search and the slide there and back. The presses go round every
// legal move of the deal again and again, as a player pressing on would see them.
void HintPress(benchmark::State& state, const GameEntry& entry) {
  Model m = Deal(entry);
  SilentScreen screen;
  if (FindHint(m).Source == 0) state.SkipWithError("the deal offers no move");
  // The cursor comes back to where the first press left it once every move has been shown.
  Model probe = m;
  NextMove(probe, screen);
  const int32_t firstCursor = probe.HintCursor;
  int movesInCycle = 1;
  for (; movesInCycle < 10000; ++movesInCycle) {
    NextMove(probe, screen);
    if (probe.HintCursor == firstCursor) break;
  }
  for (auto _ : state) {
    NextMove(m, screen);
    benchmark::DoNotOptimize(m.HintCursor);
  }
  state.counters["moves_offered"] = movesInCycle;
}

// Every card of FreeCell 4 laid so that it can go home: the columns hold each suit from the King
// down, two columns a suit, so the Aces lie on top and each card freed uncovers the next.
Model FreeCellAllHome() {
  Model m = Deal(Entry(kFreeCell, 4));
  constexpr int kFirstColumn = 5;
  constexpr int kColumns = 8;
  for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
    m.PileRules[p].Top -= CountOf(m, p) * m.PileRules[p].FanStep;  // above the first card
    m.Piles[p].Count = 0;
  }
  for (int i = 0; i < 52; ++i) {
    const int rank = 13 - i / 4;
    const int suit = 1 + i % 4;
    const int card = (rank - 1) * 4 + suit;
    PileRule& rule = m.PileRules[kFirstColumn + i % kColumns];
    rule.Top += rule.FanStep;
    PlaceCard(m, card, rule.Left, rule.Top);
    PushCard(m, kFirstColumn + i % kColumns, card);
  }
  m.AutoplayOn = true;
  return m;
}

void AutoplayFreeCell(benchmark::State& state) {
  const Model start = FreeCellAllHome();
  SilentScreen screen;
  Model m = start;
  for (auto _ : state) {
    state.PauseTiming();
    m = start;
    state.ResumeTiming();
    RunAutoplay(m, screen);
  }
  int home = 0;
  for (int f = 1; f <= 4; ++f) home += CountOf(m, f);
  if (home != 52) state.SkipWithError("not every card went home");
  state.counters["cards_home"] = home;
}

// Sol Double played by the seeded player, autoplay off, until `records` records stand.
Model PlayedSolDouble(int records) {
  Model m = Deal(Entry(kSolDouble, 1));
  SilentScreen screen;
  RandomPlayer player(17, nullptr, GestureMix::LongHistory());
  std::vector<Action> log;
  for (int gesture = 0; gesture < 100 * records && m.HistoryTop < records; ++gesture) {
    player.PlayGesture(m, screen, log);
  }
  m.HistoryEnd = m.HistoryTop;
  return m;
}

// kHistoryDepth undos (timed) then as many redos (untimed), or the other way round.
void UndoRedo(benchmark::State& state, bool timeUndo) {
  Model m = PlayedSolDouble(kHistoryDepth);
  if (m.HistoryTop < kHistoryDepth) state.SkipWithError("the game left too short a history");
  SilentScreen screen;
  for (auto _ : state) {
    if (!timeUndo) state.PauseTiming();
    for (int i = 0; i < kHistoryDepth; ++i) UndoMove(m, screen);
    if (timeUndo) state.PauseTiming();
    if (!timeUndo) state.ResumeTiming();
    for (int i = 0; i < kHistoryDepth; ++i) RedoMove(m, screen);
    if (timeUndo) state.ResumeTiming();
  }
  if (m.HistoryTop != kHistoryDepth) state.SkipWithError("undo and redo did not go round");
  state.SetItemsProcessed(state.iterations() * kHistoryDepth);
}

void NewGameOf(benchmark::State& state, const GameEntry& entry) {
  Model m = Deal(entry);
  SilentScreen screen;
  for (auto _ : state) {
    RestartGame1Click(m, screen);
    benchmark::DoNotOptimize(m.Piles[1].Count);
  }
}

// Saving and loading a Sol Double table whose history is full. The file goes where the game keeps
// it (the state directory: XDG_STATE_HOME points it elsewhere), under a name of its own.
std::filesystem::path BenchStateFile() {
  std::string name = "bench-";
  name += std::to_string(getpid());
  return StateDirectory() / name;
}

Model FullHistoryTable(benchmark::State& state) {
  Model m = PlayedSolDouble(kHistorySize);
  if (m.HistoryEnd != kHistorySize) state.SkipWithError("the game left too short a history");
  return m;
}

void SaveFullHistory(benchmark::State& state) {
  const Model m = FullHistoryTable(state);
  const std::filesystem::path file = BenchStateFile();
  for (auto _ : state) {
    if (const std::string error = SaveState(m, file); !error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  std::error_code error;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, error));
  std::filesystem::remove(file, error);
}

void LoadFullHistory(benchmark::State& state) {
  const Model saved = FullHistoryTable(state);
  const std::filesystem::path file = BenchStateFile();
  if (!SaveState(saved, file).empty()) state.SkipWithError("cannot write the state file");
  Model m;
  PrepareTable(m);
  for (auto _ : state) {
    if (!LoadState(m, file)) {
      state.SkipWithError("the saved table did not load");
      break;
    }
  }
  std::error_code error;
  std::filesystem::remove(file, error);
  if (m.HistoryEnd != kHistorySize) state.SkipWithError("the history did not come back");
}

// The same two without the file system: the bytes alone.
void EncodeFullHistory(benchmark::State& state) {
  const Model m = FullHistoryTable(state);
  for (auto _ : state) benchmark::DoNotOptimize(EncodeState(m));
}

void DecodeFullHistory(benchmark::State& state) {
  const std::string bytes = EncodeState(FullHistoryTable(state));
  Model m;
  PrepareTable(m);
  for (auto _ : state) {
    if (!DecodeState(bytes, m)) state.SkipWithError("the bytes did not decode");
  }
}

constexpr int kRandomActions = 1000;

// kRandomActions actions of the seeded player from the entry's deal, autoplay on; the timed loop
// replays them, so the player's own choosing is not counted.
void RandomGame(benchmark::State& state, const GameEntry& entry) {
  Model start = Deal(entry);
  start.AutoplayOn = true;
  SilentScreen screen;
  std::vector<Action> actions;
  Model m = start;
  RandomPlayer player(2024);
  while (actions.size() < kRandomActions) player.PlayGesture(m, screen, actions);
  actions.resize(kRandomActions);
  for (auto _ : state) {
    state.PauseTiming();
    m = start;
    state.ResumeTiming();
    for (const Action& action : actions) ApplyAction(m, screen, action);
  }
  state.counters["moves"] = m.MoveCount;
  state.SetItemsProcessed(state.iterations() * kRandomActions);
}

void RegisterAll() {
  for (const auto& [kind, variant] : {std::pair{kSpider, 4}, std::pair{kSolDouble, 1}}) {
    const GameEntry& entry = Entry(kind, variant);
    benchmark::RegisterBenchmark(Named("HintPress", entry).c_str(), HintPress, entry);
  }
  benchmark::RegisterBenchmark("AutoplayFreeCell52", AutoplayFreeCell);
  benchmark::RegisterBenchmark("Undo1000", UndoRedo, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Redo1000", UndoRedo, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("SaveFullHistory", SaveFullHistory)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("LoadFullHistory", LoadFullHistory)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("EncodeFullHistory", EncodeFullHistory)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("DecodeFullHistory", DecodeFullHistory)
      ->Unit(benchmark::kMicrosecond);
  for (const GameEntry& entry : kGameEntries) {
    benchmark::RegisterBenchmark(Named("NewGame", entry).c_str(), NewGameOf, entry);
  }
  for (const auto& [kind, variant] : {std::pair{kSpider, 4}, std::pair{kSolDouble, 1}}) {
    const GameEntry& entry = Entry(kind, variant);
    benchmark::RegisterBenchmark(Named("RandomGame1000", entry).c_str(), RandomGame, entry)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
