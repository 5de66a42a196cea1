// The engine on real deals: a hint press, autoplay, undo and redo, NewGame for every game entry
// and a seeded random game. Every case runs with a Screen that never waits, so the figures are
// the engine's own work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/autoplay.h"
#include "engine/card_sprites.h"
#include "engine/hint.h"
#include "engine/history.h"
#include "engine/mouse.h"
#include "engine/piles.h"
#include "engine/stock.h"
#include "games/menu.h"
#include "games/new_game.h"
#include "state/state_directory.h"
#include "state/state_file.h"

namespace {

constexpr int kGameNumber = 4711;
constexpr int kClientWidth = 1920;
constexpr int kClientHeight = 1080;
constexpr int kHistoryDepth = 1000;

// A seeded player: every action is one a player could take with the mouse or the menu.
class RandomPlayer {
 public:
  explicit RandomPlayer(uint32_t seed) : state_(seed) {}

  void Act(Model& m, Screen& screen) {
    switch (Below(8)) {
      case 0:
      case 1:
      case 2:
        return PlayHint(m, screen);
      case 3:
        return DragAnyCard(m, screen);
      case 4:
        return ClickStock(m, screen);
      case 5:
        return DealFromReserve(m, screen);
      case 6:
        return UndoMove(m, screen);
      default:
        return RedoMove(m, screen);
    }
  }

 private:
  int Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
  }

  // Press on the card, drag it so it lies where pile t's next card goes, release.
  static void Drag(Model& m, Screen& screen, int card, int t) {
    const Sprite& s = m.Sprites[card];
    CardMouseDown(m, screen, card, false, Point{5, 5}, Point{s.Left + 5, s.Top + 5});
    const PileRule& r = m.PileRules[t];
    const Point to{r.Left + m.DragAnchor.X, r.Top + r.FanStep + m.DragAnchor.Y};
    CardMouseMove(m, screen, true, to, kClientWidth, kClientHeight);
    CardMouseUp(m, screen);
  }

  void PlayHint(Model& m, Screen& screen) {
    const HintMove h = FindHint(m);
    if (h.Source != 0) Drag(m, screen, CardIdOf(h.Card), h.Target);
  }

  void DragAnyCard(Model& m, Screen& screen) {
    const int p = 1 + Below(GamePiles(m));
    if (CountOf(m, p) == 0) return;
    Drag(m, screen, CardIdOf(SlotOf(m, p, 1 + Below(CountOf(m, p)))), 1 + Below(GamePiles(m)));
  }

  // The first stock with a face-down card deals; with none, the empty stocks turn over.
  static void ClickStock(Model& m, Screen& screen) {
    for (int p = 1; p <= GamePiles(m); ++p) {
      if (m.PileRules[p].DealLink == 0 || TopOf(m, p) >= 0) continue;
      const int card = CardIdOf(TopOf(m, p));
      const Sprite& s = m.Sprites[card];
      CardMouseDown(m, screen, card, false, Point{5, 5}, Point{s.Left + 5, s.Top + 5});
      CardMouseUp(m, screen);
      return;
    }
    for (int i = 0; i < m.PanelCount && i < kPlaceholderCount; ++i) {
      EmptyStockMouseDown(m, screen, i);
    }
  }

  uint32_t state_;
};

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
  RandomPlayer player(17);
  for (int action = 0; action < 200 * records && m.HistoryTop < records; ++action) {
    player.Act(m, screen);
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

void RandomGame(benchmark::State& state, const GameEntry& entry) {
  const Model start = Deal(entry);
  SilentScreen screen;
  Model m = start;
  for (auto _ : state) {
    state.PauseTiming();
    m = start;
    m.AutoplayOn = true;
    RandomPlayer player(2024);
    state.ResumeTiming();
    for (int action = 0; action < kRandomActions; ++action) player.Act(m, screen);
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
