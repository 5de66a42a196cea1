/*
 * Turns a deal routine's plan into table state: counts and shuffle first, then rules, then cards,
 * since each later step reads what the earlier one wrote. All of it works on the one Model passed
 * in. The rule builders return plain PileRule values and touch no model, so a routine stores them
 * in PileRules itself. Piles and cards are numbered from 1, while placeholders and the positions
 * in DealOrder start at 0. Nothing here makes a sprite or placeholder visible; NewGame does that
 * after the routine returns, going by CardCount and PanelCount.
 */
#include "games/dealing.h"

#include "engine/card_sprites.h"
#include "games/generator.h"
#include "model/sprites.h"

// Entries of DealOrder below shuffleFrom are left as they were, and NewGame does not reset them
// either, so a routine that passes more than 0 has to fill them itself before it reads them
// through DealtCard.
void BeginDeal(Model& m, int32_t pileCount, int32_t cardCount, int32_t panelCount,
               int32_t foundationMask, const std::string& title, int shuffleFrom) {
  m.FoundationMask = foundationMask;
  m.CardCount = cardCount;
  m.PileCount = pileCount;
  // NewGame shows placeholders 0 to panelCount - 1 once the deal is done; one laid at a higher
  // index stays hidden.
  m.PanelCount = panelCount;
  // Has to come before the shuffle, because it sets ShuffleSeed from GameNumber. A random draw
  // between the two would change the table that every game number gives.
  GameNumberStep(m);
  m.GameTitle = title;
  ShuffleDealOrder(m, shuffleFrom, cardCount);
}

// Reads Top and FanStep from the pile's rule, so a fanned column needs its Top set again for each
// card. Spider's third row sets Top to 45 + 18 * 2 = 81; the subtraction makes it 63, and PutCard
// lays the card one step of 18 lower, at 81.
void DealCard(Model& m, int p, int32_t card, bool faceUp) {
  // The rule's Top names this card's place; PutCard lays a card one FanStep below Top.
  m.PileRules[p].Top -= m.PileRules[p].FanStep;
  // The sign carries the facing: a negative id is a face-down card. This works because card ids
  // start at 1, so no card has the id 0, which could not carry a sign.
  PutCard(m, p, faceUp ? card : -card);
}

// Cards are stacked in the order of the calls, so the last one put in has the highest slot. Spider
// puts in 104 - 54 = 50 cards, which fill slots 1 to 50.
void PutInReserve(Model& m, int32_t card) {
  Pile& reserve = m.Piles[kReservePile];
  // The count goes up before it is used as the index, so the first card lands in Slot[1]. The id
  // is stored positive, which means face up.
  reserve.Slot[++reserve.Count] = card;
  MoveSprite(m, card, m.Sprites[card].Left, ParkTop);
}

// Lays the placeholder but leaves it hidden. The flags are written in full on each call, so
// nothing of an earlier call's flags remains.
void SetPlaceholder(Model& m, int i, int32_t left, int32_t top, PlaceholderPicture pic,
                    int32_t flags) {
  Placeholder& panel = m.Placeholders[i];
  panel.Left = left;
  panel.Top = top;
  // An outline is drawn by ClearPlaceholder, the same call NewGame uses to reset a placeholder;
  // the other pictures are only named in Shows.
  if (pic == PlaceholderPicture::Outline) {
    ClearPlaceholder(m, i);
  } else {
    panel.Shows = pic;
  }
  // The stock-click bit is kept twice: here as a flag of the placeholder, and inside the whole
  // value in PlaceholderFlags. Change both together, or the two will disagree.
  panel.StockClick = (flags & kPlaceholderStockClick) != 0;
  m.PlaceholderFlags[i] = flags;
}

// Both masks ask for the next rank up in suit. EmptyRanks 0x0001 is RankBit(1), so only an Ace
// starts the pile, and the capacity of 13 is then reached with the King.
PileRule FoundationRule(int32_t left, int32_t top) {
  PileRule r;
  r.Left = left;
  r.Top = top;
  r.RunMask = RelUpSuit;
  r.BuildMask = RelUpSuit;
  r.EmptyRanks = 0x0001;
  r.MaxPick = 1;
  r.MaxOnEmpty = 1;
  r.Capacity = 13;
  return r;
}

// runMask says which neighbours may travel together, buildMask what a card may be laid on, and the
// two can differ. Spider passes RelDownSuit for the first and all three downward relations for the
// second, so a run must be in suit but may land on any suit.
PileRule ColumnRule(int32_t left, int32_t top, int32_t runMask, int32_t buildMask,
                    int32_t emptyRanks) {
  PileRule r;
  r.Left = left;
  r.Top = top;
  r.FanStep = kColumnFan;
  r.RunMask = runMask;
  r.BuildMask = buildMask;
  r.EmptyRanks = emptyRanks;
  // With 99 here the masks decide how long a run may be, not a count; an in-suit run from King to
  // Ace has only 13 cards.
  r.MaxPick = 99;
  r.MaxOnEmpty = 99;
  r.Capacity = 99;
  return r;
}

// The masks and EmptyRanks keep the defaults of PileRule, so what the stock refuses depends on
// those defaults.
PileRule StockRule(int32_t left, int32_t top, int32_t maxPick, int32_t dealLink) {
  PileRule r;
  r.Left = left;
  r.Top = top;
  r.MaxPick = maxPick;
  r.DealLink = dealLink;
  return r;
}

// Like the stock, this leaves the build mask and EmptyRanks at their defaults; MaxPick 1 keeps the
// cards under the top one in place.
PileRule WasteRule(int32_t left, int32_t top) {
  PileRule r;
  r.Left = left;
  r.Top = top;
  r.MaxPick = 1;
  return r;
}

// The row takes placeholders 0 to count - 1 whatever firstPile is, so a routine that lays others
// beside it should number them from count on, and count all of them in PanelCount. With firstLeft
// 300, step 79 and inset 2, the third foundation (k = 2) has its cards at 458 and its placeholder
// at 456.
void LayFoundationRow(Model& m, int firstPile, int count, int32_t firstLeft, int32_t step,
                      int32_t inset) {
  for (int k = 0; k < count; ++k) {
    const int32_t left = firstLeft + step * k;
    SetPlaceholder(m, k, left - inset, kTopRowPanel, PlaceholderPicture::FoundationMarker,
                   kPlaceholderFoundation);
    m.PileRules[firstPile + k] = FoundationRule(left, kTopRowCard);
  }
}
