// The keyboard's cursor over the table: which pile it marks and, in a pile with a face-up run,
// which card of it. Plain data kept by the view; the steps and what the keys do are decided here
// from the piles' places on the table, so every game is played by the same rules.
#pragma once

#include "model/model.h"
#include "model/screen.h"

struct TableCursor {
  bool Shown = false;
  int Pile = 0;  // 1..PileCount
  int Slot = 0;  // the card's slot in the pile; 0 on an empty pile
  bool operator==(const TableCursor&) const = default;
};

enum class CursorStep { Left, Right, Up, Down };

// Where the cursor first appears: on the top card of the lowest-numbered pile whose top card
// can be lifted, else on the first pile on the table. Shown, unless the table has no pile.
TableCursor FirstCursor(const Model& m);

// One arrow key: Left and Right go to the nearest pile beside this one on the screen; Up and
// Down go through the pile's face-up cards, then to the nearest pile above or below. Where
// there is nothing that way the cursor stays.
TableCursor StepCursor(const Model& m, const TableCursor& c, CursorStep step);

// The cursor kept on something that is there after the table changed: a slot that is gone or
// no longer face up becomes the pile's top card, a pile that is gone hides the cursor.
TableCursor SettleCursor(const Model& m, const TableCursor& c);

// The table area the cursor outlines, in model coordinates: the card under it down to the
// pile's top card (what Space would lift), or the place of an empty pile. Width 0 when hidden.
struct TableBox {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TableBox&) const = default;
};
TableBox CursorBox(const Model& m, const TableCursor& c);

// The pile a click names: the pile of card `card` when it is one (not 0), else the empty pile
// whose place holds model point p; 0 when it names none (bare felt).
int PileUnder(const Model& m, int card, Point p);

// Space or Return: with nothing held, a press on the card under the cursor (a run is lifted and
// stays held; a stock deals) or, on an empty stock's place, the waste turned over; with a run
// held, the run dropped on the cursor's pile (refused: it goes back).
void ActivateCursor(Model& m, Screen& screen, const TableCursor& c);

// F: the card under the cursor sent home as a double-click would send it.
void SendCursorHome(Model& m, Screen& screen, const TableCursor& c);
