// What the status bar below the table says, as text: the cards still to come and the win.
#pragma once

#include <string>

#include "model/model.h"

// The cards left in each stock ("Stock 21", and "Reserve 13" for Four's second stock, which
// deals one card to a free pile) and, for Spider and Easthaven, the Reserve with the deals left
// ("Reserve 40, 4 deals left"); items joined by "   ". Empty for games with neither.
std::string TableCounts(const Model& m);

// "Won in 87 moves — Sol 3 # 4711": the moves as the title counts them and the entry's name.
std::string WinMessage(const Model& m);
