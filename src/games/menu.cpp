/*
 * Turns each game command into settings of GameNumber, GameKind and GameVariant followed by
 * NewGame, which reads them, so they must be written first. A GameNumber of 0 makes the deal pick
 * a fresh one.
 */
#include "games/menu.h"

#include "games/new_game.h"

void ChooseGame(Model& m, Screen& screen, const GameEntry& entry) {
  m.GameNumber = 0;
  m.GameKind = entry.Kind;
  m.GameVariant = entry.Variant;
  NewGame(m, screen);
}

// The number seeds the shuffle unchanged, so the same entry and number give the same table each
// time; 0 would pick a fresh number instead.
void ChooseGameNumber(Model& m, Screen& screen, const GameEntry& entry, int32_t number) {
  m.GameNumber = number;
  m.GameKind = entry.Kind;
  m.GameVariant = entry.Variant;
  NewGame(m, screen);
}

void New1Click(Model& m, Screen& screen) {
  m.GameNumber = 0;
  NewGame(m, screen);
}

// The last deal left its number in GameNumber, so dealing again without clearing it repeats the
// same table.
void RestartGame1Click(Model& m, Screen& screen) { NewGame(m, screen); }
