// Keeping card sprites in step with the piles: where a card lies, which side it shows.
#pragma once

#include <cstdint>

#include "model/model.h"

// The sprite of the card in a slot value, moved to (left, top) and brought to the front.
void PlaceCardSprite(Model& m, int32_t value, int32_t left, int32_t top);

// The card in slot j of pile p turned face up or face down, slot and picture alike.
void TurnCard(Model& m, int p, int j, bool faceUp);

// The sprite of a card shows its face again, one card in size.
void ShowFace(Model& m, int32_t value);
