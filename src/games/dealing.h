// The building blocks every deal routine lays its table with: cards onto piles, placeholders,
// and the rule records that several games share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/relations.h"
#include "model/model.h"
#include "model/packed_fields.h"

// Vertical distance between the cards of a fanned column, and where most games put the first.
constexpr int32_t kColumnFan = 18;
constexpr int32_t kFirstColumnTop = 145;
// The row at the top of the table: placeholders lie at kTopRowPanel, foundation cards two pixels
// lower, and stock and waste cards exactly on their placeholder, where the empty-stock click
// finds them.
constexpr int32_t kTopRowCard = 36;
constexpr int32_t kTopRowPanel = 34;

// The bit of rank r in EmptyRanks, and of pile p in BlockMask and a negative DealLink.
constexpr int32_t RankBit(int32_t r) { return int32_t{1} << (r - 1); }
constexpr int32_t PileBit(int p) { return int32_t{1} << (p - 1); }

// What every deal does first: the counts, the game number and the seed it gives, the title, and
// the shuffle of card indices shuffleFrom..cardCount-1.
void BeginDeal(Model& m, int32_t pileCount, int32_t cardCount, int32_t panelCount,
               int32_t foundationMask, const std::string& title, int shuffleFrom = 0);

// Card id of the i-th card the shuffle hands out.
inline int32_t DealtCard(const Model& m, int i) { return m.DealOrder[i] + 1; }

// Puts card on top of pile p, face up or down, and lays its sprite at the pile's Left and Top,
// above every card dealt before it. Set the pile's rule, with Top at this card, first.
void DealCard(Model& m, int p, int32_t card, bool faceUp);

// Holds card in the Reserve, face up, its sprite parked out of sight (Left kept).
void PutInReserve(Model& m, int32_t card);

// Placeholder i at (left, top) with picture pic and PlaceholderFlags value flags; the stock-click
// flag also makes a press on it turn the waste back.
void SetPlaceholder(Model& m, int i, int32_t left, int32_t top, PlaceholderPicture pic,
                    int32_t flags);

// A foundation built up in suit from the Ace to 13 cards; its top card may go back into play.
PileRule FoundationRule(int32_t left, int32_t top);

// A fanned column that moves runs of any length.
PileRule ColumnRule(int32_t left, int32_t top, int32_t runMask, int32_t buildMask,
                    int32_t emptyRanks);

// A face-down pile that deals by its DealLink; nothing is dropped on it.
PileRule StockRule(int32_t left, int32_t top, int32_t maxPick, int32_t dealLink);

// A pile whose top card may be played and that takes nothing by dropping.
PileRule WasteRule(int32_t left, int32_t top);

// Foundation piles firstPile.. in a row at the top, Left firstLeft, firstLeft + step, ...;
// placeholders 0.. frame them with the foundation marker, inset pixels left of the cards.
void LayFoundationRow(Model& m, int firstPile, int count, int32_t firstLeft, int32_t step,
                      int32_t inset);
