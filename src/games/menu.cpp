#include "games/menu.h"

#include "games/new_game.h"

const std::array<GameEntry, 17> kGameEntries = {{
    {"S o l   3", "Sol1", kSol, 3},
    {"S o l   2", "Sol21", kSol, 2},
    {"S o l   1", "Sol11", kSol, 1},
    {"S o l   D o u b l e", "SolDouble1", kSolDouble, 1},
    {"FreeCell   4", "Freecell1", kFreeCell, 4},
    {"FreeCell   3", "FreeCell31", kFreeCell, 3},
    {"Napoleon  -  Easy", "NAPOLEON1", kNapoleon, 0},
    {"Napoleon", "NAPOLEON2", kNapoleon, 1},
    {"F o u r   3", "Four1", kFour, 3},
    {"F o u r   2", "Four21", kFour, 2},
    {"Spider   4", "Spider1", kSpider, 4},
    {"Spider   2", "Spider21", kSpider, 2},
    {"Spider   1", "Spider11", kSpider, 1},
    {"Easthaven", "Easthaven1", kEasthaven, 0},
    {"Grape", "GRAPE1", kGrape, 1},
    {"Pyramid   13", "Pyramid131", kPyramid13, 1},
    {"Pyramid   +1 -1", "Pyramid111", kPyramidPlusMinus, 1},
}};

const GameEntry* FindGameEntry(int32_t kind, int32_t variant) {
  for (const GameEntry& entry : kGameEntries) {
    if (entry.Kind == kind && entry.Variant == variant) return &entry;
  }
  return nullptr;
}

void ChooseGame(Model& m, Screen& screen, const GameEntry& entry) {
  m.GameNumber = 0;
  m.GameKind = entry.Kind;
  m.GameVariant = entry.Variant;
  NewGame(m, screen);
}

void New1Click(Model& m, Screen& screen) {
  m.GameNumber = 0;
  NewGame(m, screen);
}

void RestartGame1Click(Model& m, Screen& screen) { NewGame(m, screen); }
