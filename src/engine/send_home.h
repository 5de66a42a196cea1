// Sending a card or a run to its place without dragging it: a double-click sends a card home,
// and click to move sends a picked-up run to its best place. Each is done through the press and
// the drop a drag would make, so it is recorded and saved exactly as that drag would be.
#pragma once

#include "model/model.h"
#include "model/screen.h"

// A double-click on card c: when it is a face-up top card that may be lifted, it goes to the
// first foundation, in pile order, that takes it (a card that leaves the table by itself, such
// as Pyramid 13's King, is taken away). False, with nothing changed, when it goes nowhere.
bool SendHome(Model& m, Screen& screen, int card);

// Where the lifted run goes when its card is clicked again: a foundation first, else the first
// other pile that takes it, a pile with cards before an empty one (0: nowhere). Only asks.
int BestPlace(const Model& m);

// The lifted run dropped on its best place, or put back when it has none.
void SendToBestPlace(Model& m, Screen& screen);
