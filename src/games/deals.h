// One deal routine per game kind; the game table names the one for each entry, and NewGame calls
// it after its reset. Each sets the counts, picks and seeds the game number, shuffles, and lays
// out piles, rules, sprites and placeholders.
#pragma once

#include "model/model.h"

void DealSol(Model& m);               // GameKind 2: Sol dealing GameVariant cards
void DealSolDouble(Model& m);         // GameKind 10
void DealFreeCell(Model& m);          // GameKind 1: GameVariant free cells
void DealNapoleon(Model& m);          // GameKind 3: GameVariant 0 easy, 1 normal
void DealFour(Model& m);              // GameKind 4: stock dealing GameVariant cards
void DealSpider(Model& m);            // GameKind 5: GameVariant suits
void DealEasthaven(Model& m);         // GameKind 6
void DealGrape(Model& m);             // GameKind 7
void DealPyramid13(Model& m);         // GameKind 8
void DealPyramidPlusMinus(Model& m);  // GameKind 9
