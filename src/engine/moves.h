// Carrying out moves: placing a run, recording it with the turn-up, Spider's finished
// suits, Pyramid 13's removals, and the slide of one card.
#pragma once

#include <cstdint>

#include "model/model.h"
#include "model/screen.h"

constexpr int DiscardPile = 32;  // Pyramid 13: removed cards
constexpr int PyramidCell = 31;  // Pyramid 13: the one-card cell

// Slides the sprite of card c in steps to where the next card of pile p goes (Left(p),
// Top(p) + FanStep(p)), repainting at each step; no pile changes.
void SlideCard(Model& m, Screen& screen, int card, int pile);

// Moves the selected run from pile a onto pile b, sprites and pile positions with it.
void PlaceRun(Model& m, int a, int b);

// Counts and records a move of n cards from a to b, turns up a face-down card left on top
// of a, and in Spider takes a finished suit off b.
void RecordMove(Model& m, Screen& screen, int a, int b, int n);

// Spider: a King-to-Ace run of one suit on top of pile b leaves the table for good and the
// history is cleared.
void SpiderSuitRemoval(Model& m, Screen& screen, int b);

// Pyramid 13: the card from pile a dropped on pile b goes to the discard pile with its
// partner (ranks adding up to 13) or alone (a King). True when it was removed and recorded.
bool PyramidRemove(Model& m, int a, int b);

// Carries out the accepted drop of the selected run on pile b, then autoplay.
void CarryOutDrop(Model& m, Screen& screen, int b);
