#include "games/new_game.h"

#include "engine/title.h"
#include "games/game_entries.h"
#include "model/sprites.h"

namespace {

void RunDealRoutine(Model& m) {
  // A kind or variant outside the menu (a damaged saved table) would deal an impossible layout
  // or divide by zero; the default game serves instead.
  const GameEntry* entry = FindGameEntry(m.GameKind, m.GameVariant);
  if (entry == nullptr) {
    m.GameKind = kSol;
    m.GameVariant = 1;
    entry = FindGameEntry(kSol, 1);
  }
  entry->Deal(m);
}

}  // namespace

// The window repaints synchronously, so one repaint after each step shows what one repaint per
// sprite would, without 105 paints of the table.
void NewGame(Model& m, Screen& screen) {
  m.DealVisible = false;
  m.PileRules.fill(PileRule{});
  m.Game = GameRule{};
  m.Piles.fill(Pile{});

  for (Sprite& sprite : m.Sprites) sprite.Visible = false;
  screen.repaint();
  FillCardTable(m);
  for (int k = 0; k < kSpriteCount; ++k) SetCardPicture(m, k, kShowFace);

  for (int i = 0; i < kPlaceholderCount; ++i) {
    m.Placeholders[i].Visible = false;
    m.Placeholders[i].StockClick = false;
    ClearPlaceholder(m, i);
    m.PlaceholderFlags[i] = 0;
  }
  screen.repaint();

  m.HistoryTop = 0;
  m.HistoryEnd = 0;
  m.MoveCount = -1;
  m.FoundationMask = 0;
  RunDealRoutine(m);
  UpdateTitle(m);

  for (int i = 0; i < m.PanelCount; ++i) m.Placeholders[i].Visible = true;
  for (int k = 1; k <= m.CardCount; ++k) m.Sprites[k].Visible = true;
  screen.repaint();
}

void PrepareTable(Model& m) {
  m.VersionText = "1.1";
  FillPow2(m);
  CreateSprites(m);
}

Model FreshDeal(int32_t kind, int32_t variant, int32_t number) {
  Model m;
  PrepareTable(m);
  m.GameKind = kind;
  m.GameVariant = variant;
  m.GameNumber = number;
  SilentScreen screen;
  NewGame(m, screen);
  return m;
}

GameRule GameRuleOf(int32_t kind, int32_t variant) {
  // Dealing is the one place the rule is written; a deal costs microseconds.
  return FreshDeal(kind, variant, 1).Game;
}

void FormShow(Model& m, Screen& screen, const std::function<bool(Model&)>& loadState) {
  PrepareTable(m);
  m.GameNumber = 0;
  m.GameKind = kSol;
  m.GameVariant = 1;
  if (!loadState || !loadState(m)) NewGame(m, screen);
}
