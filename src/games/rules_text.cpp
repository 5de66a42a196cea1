/*
 * Holds the rules of the ten game kinds as constant text and finds the row for a given kind. Each
 * row gives the kind and its name, then eight texts in a fixed order: goal, layout, moves, empty
 * places, stock, Deal command, variants and advice. The order matters, since the values are
 * matched to the fields by position alone. Nothing ties the wording to the deal routines at build
 * time, so a changed rule needs its text changed by hand. Spider's "54 cards", for example, is
 * kTableCards, and its refusal to deal over an empty column is DealNeedsFullRow.
 */
#include "games/rules_text.h"

#include "model/model.h"
#include "model/translatable.h"

// Each text follows what the deal routine writes into the pile rules (what a pile lets go, what
// it takes when empty and when not, how its stock deals), so it says how this program plays the
// game, not how other programs of the same name do.
const std::array<KindRules, 10> kKindRules = {{
    {kSol, "Sol",
     TRANSLATABLE(
         "Rules",
         "Build all 52 cards onto the four foundations, each one suit from Ace up to King. The "
         "game is won when every card is on the foundations."),
     TRANSLATABLE(
         "Rules",
         "Four foundations at the top right, the stock (24 cards face down) and its waste at "
         "the top left, and seven columns of one to seven cards below, only the top card of "
         "each face up."),
     TRANSLATABLE(
         "Rules",
         "In the columns, build down in alternating colours: a card goes on a card one rank "
         "higher of the other colour. A run of face-up cards that already follows this rule "
         "moves as a whole, from the card you take up to the top of the column. Only the top "
         "card of the waste may be played. A foundation takes the next card of its suit; its "
         "top card may be taken back onto a column. A face-down card turns face up when the "
         "card above it leaves."),
     TRANSLATABLE(
         "Rules",
         "An empty column takes only a King, or a run headed by a King. An empty foundation "
         "takes an Ace."),
     TRANSLATABLE(
         "Rules",
         "Press the stock to deal cards face up onto the waste (three, two or one at a time, "
         "as the variant says). When the stock is empty, press its place to turn the waste "
         "over into a new stock. You may go through the stock as often as you like."),
     "",
     TRANSLATABLE("Rules",
                  "Sol 3 deals three cards at a time from the stock, Sol 2 two and Sol 1 one; "
                  "everything else is the same."),
     TRANSLATABLE(
         "Rules",
         "Turn up the face-down cards of the long columns early. Empty a column only when a "
         "King is ready to fill it.")},
    {kSolDouble, "Sol Double",
     TRANSLATABLE(
         "Rules",
         "Build all 104 cards of two decks onto the eight foundations, each one suit from Ace "
         "up to King. The game is won when every card is on the foundations."),
     TRANSLATABLE(
         "Rules",
         "Eight foundations at the top, the stock (49 cards face down) and its waste at the "
         "top left, and ten columns of one to ten cards, only the top card of each face up."),
     TRANSLATABLE(
         "Rules",
         "As in Sol: in the columns, build down in alternating colours, and move a run that "
         "follows this rule as a whole. Only the top card of the waste may be played. A "
         "foundation takes the next card of its suit, and its top card may be taken back onto "
         "a column. A face-down card turns face up when the card above it leaves."),
     TRANSLATABLE(
         "Rules",
         "An empty column takes only a King, or a run headed by a King. An empty foundation "
         "takes an Ace; each suit has two foundations."),
     TRANSLATABLE(
         "Rules",
         "Press the stock to deal one card face up onto the waste. When the stock is empty, "
         "press its place to turn the waste over; you may go through it as often as you like."),
     "", "",
     TRANSLATABLE(
         "Rules",
         "With two cards of every kind, wait before building a card on the first place that "
         "takes it: its twin may need that place more.")},
    {kFreeCell, "FreeCell",
     TRANSLATABLE(
         "Rules",
         "Build all 52 cards onto the four foundations, each one suit from Ace up to King. The "
         "game is won when every card is on the foundations."),
     TRANSLATABLE(
         "Rules",
         "All the cards are dealt face up into the columns. The four foundations are at the "
         "top right and the free cells at the top left."),
     TRANSLATABLE(
         "Rules",
         "In the columns, build down in alternating colours. A free cell holds any one card. A "
         "foundation takes the next card of its suit, and its top card may be taken back. A "
         "run that follows the column rule moves as a whole when it is at most one card longer "
         "than the number of empty cells and empty columns; a run moved into an empty column "
         "may be only as long as that number, the empty column itself counted."),
     TRANSLATABLE(
         "Rules",
         "An empty column takes any card or run (within the limit above). An empty cell takes "
         "any single card. An empty foundation takes an Ace."),
     "", "",
     TRANSLATABLE(
         "Rules",
         "FreeCell 4 has four free cells and eight columns; FreeCell 3 has three free cells "
         "and nine columns. The same game number deals the cards in the same order to both."),
     TRANSLATABLE(
         "Rules",
         "Keep the cells free for as long as you can: every empty cell or column lets a run "
         "one card longer move, and an empty column takes any card.")},
    {kNapoleon, "Napoleon",
     TRANSLATABLE(
         "Rules",
         "Build all 52 cards onto the four foundations, each one suit from Ace up to King. The "
         "game is won when every card is on the foundations."),
     TRANSLATABLE(
         "Rules",
         "The four Aces start on the foundations at the right. The other 48 cards lie face up "
         "in sixteen columns of three, in two rows of eight."),
     TRANSLATABLE(
         "Rules",
         "Cards move one at a time. In the columns, build down in suit: a card goes on the "
         "card one rank higher of the same suit. A foundation takes the next card of its suit, "
         "and its top card may be moved back onto a column."),
     TRANSLATABLE(
         "Rules",
         "In Napoleon - Easy an empty column takes any card; in Napoleon it takes only a King. "
         "An empty foundation takes an Ace."),
     "", "",
     TRANSLATABLE("Rules",
                  "Napoleon - Easy lets any card into an empty column; Napoleon allows only a King "
                  "there. The same game number deals the same table in both."),
     TRANSLATABLE(
         "Rules",
         "Look for the low cards buried under higher cards of their own suit: those columns "
         "are the ones to clear first.")},
    {kFour, "Four",
     TRANSLATABLE(
         "Rules",
         "Build all 52 cards onto the four foundations. The game is won when every card is on "
         "the foundations."),
     TRANSLATABLE(
         "Rules",
         "The first card dealt lies on the first foundation; its rank is the base rank for all "
         "four. The stock (34 cards, face down) is at the top left with its waste below it, "
         "the reserve (13 cards, face down) at the top right, and four tableau piles of one "
         "card each lie under the foundations."),
     TRANSLATABLE(
         "Rules",
         "A foundation builds up in suit from the base rank, going on from King to Ace, until "
         "it holds 13 cards; its top card may be taken back. The tableau builds down in "
         "alternating colours, going on from Ace to King (a King goes on an Ace of the other "
         "colour), and a run that follows this rule moves as a whole. Only the top card of the "
         "waste may be played."),
     TRANSLATABLE(
         "Rules",
         "An empty foundation takes a card of the base rank. An empty tableau pile takes a "
         "card, or a run headed by a card, one rank below the base rank (a King when the base "
         "is an Ace)."),
     TRANSLATABLE(
         "Rules",
         "Press the stock to deal three or two cards onto the waste, as the variant says; when "
         "it is empty, press its place to turn the waste over, as often as you like. Press the "
         "reserve to put its top card face up onto the first empty tableau pile, left to "
         "right; this is the only way its cards come into play, and it does nothing while all "
         "four piles hold cards."),
     "", TRANSLATABLE("Rules", "Four 3 deals three cards at a time from the stock, Four 2 two."),
     TRANSLATABLE("Rules",
                  "Empty a tableau pile whenever you can and refill it from the reserve: the game "
                  "cannot be won until the reserve is empty.")},
    {kSpider, "Spider",
     TRANSLATABLE(
         "Rules",
         "Take every suit off the table: when a column ends in a whole suit from King down to "
         "Ace in one suit, those 13 cards leave the table. The game is won when all eight "
         "suits have been taken off."),
     TRANSLATABLE(
         "Rules",
         "Two decks. 54 cards lie in ten columns, six in each of the first four and five in "
         "the others, only the top card of each face up. The other 50 wait for five deals of "
         "ten."),
     TRANSLATABLE(
         "Rules",
         "A card or a run goes on any card one rank higher, whatever its suit. Only a run that "
         "descends in one suit may be picked up. A face-down card turns face up when the card "
         "above it leaves. A finished suit leaves at once when a move lands on its column; "
         "after that the moves before it cannot be undone."),
     TRANSLATABLE("Rules", "An empty column takes any card or run."), "",
     TRANSLATABLE(
         "Rules",
         "Deal (the Deal item on the menu bar, or D) puts one card face up on each of the ten "
         "columns. It is refused with a beep while a column is empty. The item shows how many "
         "deals are left. Moves made before a deal cannot be undone."),
     TRANSLATABLE(
         "Rules",
         "Spider 4 plays with all four suits (two cards of each), Spider 2 with spades and "
         "hearts (four of each), Spider 1 with spades only (eight of each)."),
     TRANSLATABLE("Rules",
                  "Build in suit whenever you have the choice, and use empty columns to sort runs "
                  "before you deal. A suit completed by a deal leaves with the next move onto its "
                  "column.")},
    {kEasthaven, "Easthaven",
     TRANSLATABLE(
         "Rules",
         "Build all 52 cards onto the four foundations, each one suit from Ace up to King. The "
         "game is won when every card is on the foundations."),
     TRANSLATABLE(
         "Rules",
         "Seven columns of three cards, the lower two face down, and four foundations at the "
         "top. The other 31 cards wait for the Deal command."),
     TRANSLATABLE(
         "Rules",
         "In the columns, build down in alternating colours; a run that follows this rule "
         "moves as a whole. A foundation takes the next card of its suit, and its top card may "
         "be taken back onto a column. A face-down card turns face up when the card above it "
         "leaves."),
     TRANSLATABLE("Rules",
                  "An empty column takes any card or run. An empty foundation takes an Ace."),
     "",
     TRANSLATABLE(
         "Rules",
         "Deal (the Deal item on the menu bar, or D) puts one card face up on each of the "
         "seven columns, empty ones too. There are five deals: four of seven cards and a last "
         "one of three for the first three columns. The item shows how many deals are left. "
         "Moves made before a deal cannot be undone."),
     "",
     TRANSLATABLE(
         "Rules",
         "Free the face-down cards before you deal: each deal covers every column again.")},
    {kGrape, "Grape",
     TRANSLATABLE(
         "Rules",
         "Build all 52 cards onto the four foundations, each one suit from Ace up to King. The "
         "game is won when every card is on the foundations."),
     TRANSLATABLE(
         "Rules",
         "32 cards hang in eight columns shaped like a bunch of grapes, one card at the edges "
         "and seven in the middle, face-up and face-down cards taking turns in each column. "
         "The stock (20 cards) and its waste are at the top left, the four foundations at the "
         "top right."),
     TRANSLATABLE(
         "Rules",
         "In the columns, build down in alternating colours; the face-up cards above the "
         "topmost face-down card move as a run when they follow this rule. Only the top card "
         "of the waste may be played. A foundation takes the next card of its suit, and its "
         "top card may be taken back. A face-down card turns face up when the card above it "
         "leaves."),
     TRANSLATABLE(
         "Rules",
         "An empty column takes only a King, or a run headed by a King. An empty foundation "
         "takes an Ace."),
     TRANSLATABLE(
         "Rules",
         "Press the stock to deal one card onto the waste. When it is empty, press its place "
         "to turn the waste over; you may go through it as often as you like."),
     "", "",
     TRANSLATABLE(
         "Rules",
         "The middle columns hide the most cards: work on them first, and keep a King in mind "
         "before you empty an edge column.")},
    {kPyramid13, "Pyramid 13",
     TRANSLATABLE(
         "Rules",
         "Clear the pyramid by taking off pairs of cards whose ranks add up to 13 (Ace 1, Jack "
         "11, Queen 12), and Kings alone. The game is won when the 28 cards of the pyramid are "
         "gone; the stock, the waste, the cell and the discard pile may still hold cards."),
     TRANSLATABLE(
         "Rules",
         "28 cards face up in a pyramid of seven rows, each card partly covered by two cards "
         "of the row below. At the bottom are the stock (24 cards face down), the waste and a "
         "cell; removed cards go to the discard pile at the top right."),
     TRANSLATABLE(
         "Rules",
         "A card is free when no card of the row below covers it. Drag a free card onto "
         "another free card, or onto the top card of the waste, so that the two ranks add up "
         "to 13: both go to the discard pile. Drag a King onto any free card or onto the waste "
         "to take it off alone. The top card of the waste may be dragged onto a free pyramid "
         "card in the same way. The cell holds any one card aside until you drag it onto its "
         "partner."),
     TRANSLATABLE("Rules",
                  "An empty cell takes any single card. The places the pyramid's cards leave take "
                  "nothing."),
     TRANSLATABLE(
         "Rules",
         "Press the stock to deal one card face up onto the waste. The stock is gone through "
         "once: its place cannot turn the waste over."),
     "", "",
     TRANSLATABLE("Rules",
                  "Take pairs that uncover other cards first, and keep the cell for a card whose "
                  "partner is still covered. Next Move flashes a King that can be taken off.")},
    {kPyramidPlusMinus, "Pyramid +1 -1",
     TRANSLATABLE("Rules",
                  "Clear the pyramid by laying its cards on the waste. The game is won when the 28 "
                  "cards of the pyramid are gone; the stock and the waste may still hold cards."),
     TRANSLATABLE(
         "Rules",
         "28 cards face up in a pyramid of seven rows, each card partly covered by two cards "
         "of the row below. At the bottom are the stock (24 cards face down) and the waste."),
     TRANSLATABLE(
         "Rules",
         "A card is free when no card of the row below covers it. Drag a free card onto the "
         "waste when its rank is one above or one below the waste's top card; King and Ace "
         "count as neighbours, so runs may go round. Nothing goes onto the pyramid."),
     TRANSLATABLE(
         "Rules",
         "The empty waste takes nothing: its first card comes from the stock. The places the "
         "pyramid's cards leave take nothing."),
     TRANSLATABLE(
         "Rules",
         "Press the stock to deal one card face up onto the waste. The stock is gone through "
         "once: its place cannot turn the waste over."),
     "", "",
     TRANSLATABLE("Rules",
                  "Before you play, look for the longest chain up and down from the waste's card; "
                  "prefer cards that free others.")},
}};

// Finds the row by comparing kinds, because the rows do not stand in the order of the kind
// numbers: kind 2 (Sol) comes first, kind 10 (Sol Double) second and kind 1 (FreeCell) third, so
// the kind cannot serve as an index. The variant plays no part; Spider 4, 2 and 1 share one row,
// whose variants text tells them apart. The pointer leads into the constant table, so it stays
// valid while the program runs and the caller must not delete it.
const KindRules* RulesForKind(int32_t kind) {
  // The loop variable has to be a reference. With a copy, the address returned below would be that
  // of a local object that is gone once the function returns. The search is linear, which costs
  // little with ten rows.
  for (const KindRules& rules : kKindRules) {
    // Each kind has one row, so the first match is the only one. Kind 5 (Spider) fails against
    // five rows and matches the sixth. A second row for the same kind would never be reached.
    if (rules.Kind == kind) return &rules;
  }
  // A kind without a row ends here, such as that of a game added through RegisterGame under a kind
  // number of its own, so callers have to test for nullptr. There is no fallback to Sol as in
  // NewGame. NewGame does write kSol into GameKind when no entry matches, so after a deal of an
  // unknown kind the model's GameKind finds the Sol row.
  return nullptr;
}
