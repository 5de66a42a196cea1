#include "games/new_game.h"

#include "engine/title.h"
#include "games/deals.h"
#include "games/menu.h"
#include "model/sprites.h"

namespace {

void RunDealRoutine(Model& m) {
  // A kind or variant outside the menu (a damaged saved table) would deal an impossible layout
  // or divide by zero; the default game serves instead.
  if (FindGameEntry(m.GameKind, m.GameVariant) == nullptr) {
    m.GameKind = kSol;
    m.GameVariant = 1;
  }
  switch (m.GameKind) {
    case kFreeCell:
      return DealFreeCell(m);
    case kNapoleon:
      return DealNapoleon(m);
    case kFour:
      return DealFour(m);
    case kSpider:
      return DealSpider(m);
    case kEasthaven:
      return DealEasthaven(m);
    case kGrape:
      return DealGrape(m);
    case kPyramid13:
      return DealPyramid13(m);
    case kPyramidPlusMinus:
      return DealPyramidPlusMinus(m);
    case kSolDouble:
      return DealSolDouble(m);
    default:
      return DealSol(m);
  }
}

}  // namespace

// The window repaints synchronously, so one repaint after each step shows what one repaint per
// sprite would, without 105 paints of the table.
void NewGame(Model& m, Screen& screen) {
  m.DealVisible = false;
  m.PileRules.fill(PileRule{});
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

void FormShow(Model& m, Screen& screen, const std::function<bool(Model&)>& loadState) {
  PrepareTable(m);
  m.GameNumber = 0;
  m.GameKind = kSol;
  m.GameVariant = 1;
  if (!loadState || !loadState(m)) NewGame(m, screen);
}
