// Keeping card sprites in step with the piles: where a card lies, which side it shows.
#pragma once

#include <cstdint>

#include "model/model.h"

// The card of a slot value placed at (left, top): its sprite moved there, shown, brought to
// the front, and showing the face for a positive value, the back for a negative one.
void PlaceCard(Model& m, int32_t value, int32_t left, int32_t top);

// Lays slot value `value` (negative: face down) on pile p, the one way a card goes onto a pile:
// the pile grows by the card and its Top by FanStep, and the card's sprite lies at that Top,
// shown, in front, face or back by the value's sign.
void PutCard(Model& m, int p, int32_t value);

// Takes the top card off pile p, the one way a card leaves a pile: the pile shrinks by the card
// and its Top by FanStep. The sprite stays where it is, for the caller to slide, park or lay
// with PutCard. Returns the slot value, 0 for an empty pile (which stays as it is).
int32_t TakeCard(Model& m, int p);

// The card in slot j of pile p turned face up or face down, slot and picture alike.
void TurnCard(Model& m, int p, int j, bool faceUp);

// The sprite of the card in slot `first` of pile p shows the run from that slot to the top
// as one picture, each card as its sprite shows it, fanned by the pile's FanStep. The hidden
// DragSprite keeps the card's rectangle as it was, the place to come back to.
void ShowRunPicture(Model& m, int p, int first);

// The sprite of a card that carried a run picture shows its face again, back at the place
// the DragSprite kept.
void PutBackRunCard(Model& m, int card);
