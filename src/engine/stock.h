// Stocks, wastes and the Reserve: dealing, turning the waste over, the Deal command.
#pragma once

#include "model/model.h"
#include "model/screen.h"

// The release of a press on a face-down card (the Selection): deals from that pile when its
// rule makes it a stock, records the deal and runs autoplay.
void DealFromStock(Model& m, Screen& screen);

// A press on placeholder i: when it marks an empty stock that may be turned over, the
// waste goes back onto the stock face down, recorded but not counted as a move.
void EmptyStockMouseDown(Model& m, Screen& screen, int placeholder);

// The Deal command: a row of m.Game.DealRow cards from the Reserve, the caption with the deals
// left, the history cleared, then autoplay. Nothing where the game has no such row.
void DealFromReserve(Model& m, Screen& screen);
