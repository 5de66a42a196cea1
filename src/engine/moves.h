// Carrying out moves: placing a run, recording it with the turn-up, finished suits leaving
// the table, pairs taken away, and the slide of one card.
#pragma once

#include <cstdint>

#include "model/model.h"
#include "model/screen.h"

// Slides the sprite of card c in steps to where the next card of pile p goes (Left(p),
// Top(p) + FanStep(p)), repainting at each step; no pile changes.
void SlideCard(Model& m, Screen& screen, int card, int pile);

// Moves the selected run from pile `from` onto pile `to`, sprites and pile positions with it.
void PlaceRun(Model& m, int from, int to);

// Counts and records a move of n cards, turns up a face-down card left on top of `from`, and
// where the game removes finished suits takes one off `to`.
void RecordMove(Model& m, Screen& screen, int from, int to, int n);

// A King-to-Ace run of one suit on top of pile `to` leaves the table for good and the history is
// cleared.
void RemoveFinishedSuit(Model& m, Screen& screen, int to);

// Where the game takes pairs away (m.Game.PairDiscard): the card from pile `from` dropped on
// pile `to` goes to the discard pile with its partner (ranks adding up to AddedRankSum) or alone
// (a card of AddedAloneRank).
// True when it was removed and recorded.
bool RemovePair(Model& m, int from, int to);

// Carries out the accepted drop of the selected run on pile `to`, then autoplay.
void CarryOutDrop(Model& m, Screen& screen, int to);
