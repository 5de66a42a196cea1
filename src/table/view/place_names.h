// What a screen reader says of a card and of a place on the table, in the player's language:
// "Ace of Clubs, column 1", "empty foundation 3", "stock, 24 cards", and after a move "Seven of
// Hearts to column 4". The facts (which pile kind, which card) come from the rule records.
#pragma once

#include <QString>
#include <vector>

#include "engine/place_facts.h"
#include "model/model.h"

// "Ace of Clubs"; a card lying face down is "face-down card". Empty for no card.
QString CardName(const Model& m, int32_t slotValue);

// "column 1", "foundation 3", "stock" (a number only where the game has more than one of the
// kind). Empty for a pile the game has not.
QString PileName(const Model& m, int pile);

// The place at slot `slot` of pile p, as the keyboard cursor or a screen reader's focus is on
// it: "Ace of Clubs, column 1", "empty foundation 3"; a stock or reserve tells its cards by
// count: "stock, 24 cards". A slot outside the pile names its top card.
QString PlaceName(const Model& m, int pile, int slot);

// What moved: "Seven of Hearts to column 4", "Seven of Hearts and 2 more to column 4", "3 cards
// to stock" (face-down cards are not named), joined by "; ".
QString MovesName(const Model& m, const std::vector<CardsArrived>& arrivals);
