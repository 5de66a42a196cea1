// Keeping card sprites in step with the piles: where a card lies, which side it shows.
#pragma once

#include <cstdint>

#include "model/model.h"

// The card of a slot value placed at (left, top): its sprite moved there, shown, brought to
// the front, and showing the face for a positive value, the back for a negative one.
void PlaceCard(Model& m, int32_t value, int32_t left, int32_t top);

// The card in slot j of pile p turned face up or face down, slot and picture alike.
void TurnCard(Model& m, int p, int j, bool faceUp);

// The sprite of a card shows its face again, one card in size.
void ShowFace(Model& m, int32_t value);

// The sprite of the card in slot `first` of pile p shows the run from that slot to the top
// as one picture, each card as its sprite shows it, fanned by the pile's FanStep. The hidden
// DragSprite keeps the card's rectangle as it was, the place to come back to.
void ShowRunPicture(Model& m, int p, int first);

// The sprite of a card that carried a run picture shows its face again, back at the place
// the DragSprite kept.
void PutBackRunCard(Model& m, int card);
