// Desktop decks at the card size of Sol 1 fitted to 1920 x 1080: drawing a whole deck from its
// SVG (what the drawing thread does once per deck and size; CPU time, one core), reading it back
// from the disk cache (what a start with a chosen deck does before its first frame), and a drag
// frame with the deck's cards on the table, to set beside view's drag frame with ours. Decks
// installed by kdegames-card-data-kf5 and gnome-cards-data are measured when present, else the
// tests' own deck.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include "games/new_game.h"
#include "table/cards/deck_cache.h"
#include "table/cards/deck_loader.h"
#include "table/cards/deck_render.h"
#include "table/cards/desktop_decks.h"
#include "table/view/table_view.h"

namespace {

// The device size of a card on Sol 1 fitted to 1920 x 1080.
QSize FittedCardSize() {
  Model m = FreshDeal(kSol, 1, 1);
  TableView view(m, Pace::Instant);
  view.resize(1920, 1080);
  view.setViewSize(ViewSize::FitToWindow);
  const qreal scale = view.transform().scale() * qApp->devicePixelRatio();
  return QSize(qRound(kCardWidth * scale), qRound(kCardHeight * scale));
}

std::vector<DesktopDeck> Decks() {
  std::vector<DesktopDeck> decks;
  for (const char* id : {"svg-standard", "svg-oxygen", "svg-nicu-white", "anglo.svgz", "tango.svgz",
                         "dondorf.svgz"}) {
    if (auto deck = FindDesktopDeck(id, DeckDataDirs(), "C")) decks.push_back(*deck);
  }
  if (decks.empty()) {
    decks.push_back(*FindDesktopDeck("test-squares", {ZDZ_BENCH_DECKS}, "C"));
  }
  return decks;
}

void BM_DrawWholeDeck(benchmark::State& state, const DesktopDeck& deck) {
  const QSize size = FittedCardSize();
  for (auto _ : state) {
    const RenderedDeck r = RenderDeck(deck.svgPath, size);
    if (r.problem != DeckProblem::None) state.SkipWithError("the deck cannot be drawn");
    benchmark::DoNotOptimize(r.cards.data());
  }
  state.SetLabel(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
}

void BM_ReadKeptDeck(benchmark::State& state, const DesktopDeck& deck) {
  const QSize size = FittedCardSize();
  QTemporaryDir dir;
  const QString file = DeckCacheFile(dir.path(), deck.id, size);
  WriteDeckCache(file, size, StampOf(deck.svgPath), RenderDeck(deck.svgPath, size).cards);
  for (auto _ : state) {
    auto cards = ReadDeckCache(file, size, StampOf(deck.svgPath));
    if (!cards) state.SkipWithError("the kept deck cannot be read");
    benchmark::DoNotOptimize(cards);
  }
}

// view.cpp's drag frame, with a desktop deck's cards: a 13-card run lifted on Sol Double.
void BM_DragFrameDesktopDeck(benchmark::State& state, const DesktopDeck& deck) {
  QTemporaryDir cache;
  DeckLoader loader(deck, cache.path());
  Model m;
  SilentScreen silent;
  FormShow(m, silent, [](Model&) { return false; });
  m.GameKind = kSolDouble;
  m.GameVariant = 1;
  m.GameNumber = 1;
  NewGame(m, silent);
  const int lifted = TopCard(m, 20);
  Sprite& s = m.Sprites[lifted];
  s.Shows = Picture::Run;
  s.Run.clear();
  for (int i = 0; i < 13; ++i) s.Run.push_back(RunLayer{60 + i, false, 18 * i});
  s.Height = 18 * 12 + kCardHeight;
  m.DragCard = lifted;
  TableView view(m, Pace::Instant);
  CardLook look;
  look.deck = [&loader](int card, QSize size) { return loader.card(card, size); };
  view.setCardLook(look);
  view.resize(1920, 1080);
  view.setViewSize(ViewSize::FitToWindow);
  view.show();
  while (!view.windowHandle()->isExposed()) QCoreApplication::processEvents();
  view.repaint();
  loader.settle();
  view.setCardLook(look);  // the deck's cards, now drawn
  view.repaint();
  view.repaintChanges();
  int step = 10;
  for (auto _ : state) {
    m.Sprites[lifted].Left += step;
    step = -step;
    view.repaintChanges();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (const DesktopDeck& deck : Decks()) {
    const std::string name = deck.id.toStdString();
    benchmark::RegisterBenchmark(("DrawWholeDeck/" + name).c_str(), BM_DrawWholeDeck, deck)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark(("ReadKeptDeck/" + name).c_str(), BM_ReadKeptDeck, deck)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("DragFrameDesktopDeck/" + name).c_str(), BM_DragFrameDesktopDeck,
                                 deck)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
