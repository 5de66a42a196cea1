// The whole table as plain data: cards, piles, pile rules, game state, history,
// and what the screen shows (sprites, placeholders, title, DEAL item, autoplay switch).
// Engine functions take a Model by reference; the program owns exactly one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Constants are named kName, except the few the game's own documents name (DragSprite, ParkTop,
// the Rel* card relations), which keep those names so that they can be looked up.
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kPileTableSize = 51;  // piles 0..50
constexpr int kReservePile = 50;
constexpr int kMaxGamePiles = 32;  // piles 1..PileCount, PileCount <= 32
constexpr int kMaxSlots = 104;
constexpr int kMaxCardId = 104;
constexpr int kHistorySize = 5000;
constexpr int kSpriteCount = 105;  // 0 is the DragSprite, 1..104 the card sprites
constexpr int DragSprite = 0;
constexpr int kPlaceholderCount = 10;
constexpr int ParkTop = 2500;       // Top of sprites held out of sight
constexpr int kOffTableTop = 2000;  // sprites at or below this Top count as off the table
constexpr int kToolBarHeight = 29;  // model y 0..28 is covered by the tool bar

enum GameKindId : int32_t {
  kFreeCell = 1,
  kSol = 2,
  kNapoleon = 3,
  kFour = 4,
  kSpider = 5,
  kEasthaven = 6,
  kGrape = 7,
  kPyramid13 = 8,
  kPyramidPlusMinus = 9,
  kSolDouble = 10,
};

struct CardInfo {
  int32_t Rank = 0;  // 1 Ace .. 13 King
  int32_t Suit = 0;  // 1 spades, 2 clubs, 3 hearts, 4 diamonds
  bool operator==(const CardInfo&) const = default;
};

struct Pile {
  int32_t Count = 0;
  std::array<int32_t, kMaxSlots + 1>
      Slot{};  // Slot[1] bottom .. Slot[Count] top; negative = face down
  bool operator==(const Pile&) const = default;
};

// Twelve fields, in this order; the state file stores them so.
struct PileRule {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t FanStep = 0;
  int32_t Reserved = 0;
  int32_t RunMask = 0;
  int32_t BuildMask = 0;
  int32_t BlockMask = 0;
  int32_t EmptyRanks = 0;
  int32_t MaxPick = 0;
  int32_t MaxOnEmpty = 0;
  int32_t Capacity = 0;
  int32_t DealLink = 0;
  bool operator==(const PileRule&) const = default;
};

// What a game adds to its pile rule records: the facts they cannot say. The deal routine fills
// it beside them; it is not saved, so a restored table takes it from its game's deal routine.
// Every field's zero means "the game has no such rule".
struct GameRule {
  // A relation that overrides the standard ones: the bit AddedRelation (RelSum13 or
  // RelNeighbour) joins a moving card to a target when their ranks add up to AddedRankSum, when
  // the moving card's rank is AddedAloneRank, or when the target's rank less the moving card's
  // is a step d with bit d + 12 of AddedRankSteps set.
  int32_t AddedRelation = 0;
  int32_t AddedRankSum = 0;
  int32_t AddedAloneRank = 0;
  int32_t AddedRankSteps = 0;
  // A lift limit: a run may hold at most 1 + the empty piles among LiftFirst..LiftLast cards,
  // and a run dropped on an empty pile among EmptyTargetFirst..EmptyTargetLast counts that pile
  // as one of them.
  int32_t LiftFirst = 0;
  int32_t LiftLast = 0;
  int32_t EmptyTargetFirst = 0;
  int32_t EmptyTargetLast = 0;
  // Pairs: a drop (except onto PairCell) takes away two top cards whose ranks add up to
  // AddedRankSum, or a card of AddedAloneRank by itself, onto the pile PairDiscard.
  int32_t PairDiscard = 0;
  int32_t PairCell = 0;
  // A run from King down to Ace in one suit leaves the table when a move completes it.
  bool RemovesFinishedSuits = false;
  // The Deal from the Reserve lays one card on each of piles 1..DealRow; with DealNeedsFullRow
  // it refuses while one of them is empty.
  int32_t DealRow = 0;
  bool DealNeedsFullRow = false;
  // The game is won when piles 1..ClearToWin are empty; 0: when every pile but the foundations,
  // and the Reserve, is empty.
  int32_t ClearToWin = 0;
  bool operator==(const GameRule&) const = default;
};

struct UndoRecord {
  int32_t From = 0;
  int32_t To = 0;
  int32_t Count = 0;
  bool operator==(const UndoRecord&) const = default;
};

struct RunSelection {
  int32_t SelPile = 0;
  int32_t SelFrom = 0;  // 0: nothing picked up; negative: a face-down press
  int32_t SelTo = 0;
  int32_t SelCount = 0;
  bool operator==(const RunSelection&) const = default;
};

struct Point {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const Point&) const = default;
};

// What a sprite shows.
enum class Picture : int32_t {
  Face,      // the face of card FaceCard (rank and suit read from Cards at paint time)
  Back,      // the card back
  Run,       // a run of card pictures, one over the other (a drag or a hint)
  KingMask,  // the two-colour mask of card FaceCard (the Pyramid 13 King flash)
};

struct RunLayer {
  int32_t Card = 0;  // card id whose picture is drawn
  bool Back = false;
  int32_t Y = 0;  // offset from the top of the run picture
  bool operator==(const RunLayer&) const = default;
};

struct Sprite {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = kCardWidth;
  int32_t Height = kCardHeight;
  bool Visible = false;
  uint32_t Stack = 0;  // stacking number: a higher number lies above
  Picture Shows = Picture::Face;
  int32_t FaceCard = 0;
  std::vector<RunLayer> Run;  // layers bottom first when Shows == Run
  bool operator==(const Sprite&) const = default;
};

enum class PlaceholderPicture : int32_t {
  Empty,             // never given a picture
  Outline,           // a blank card outline (ClearPlaceholder)
  FoundationMarker,  // flag 1
  NoEntry,           // flag 4
};

// Values of PlaceholderFlags, added together.
constexpr int32_t kPlaceholderFoundation = 1;
constexpr int32_t kPlaceholderStockClick = 2;
constexpr int32_t kPlaceholderNoRecycle = 4;

struct Placeholder {
  int32_t Left = 0;
  int32_t Top = 0;
  bool Visible = false;
  PlaceholderPicture Shows = PlaceholderPicture::Empty;
  bool StockClick = false;  // a press runs the empty-stock click
  bool operator==(const Placeholder&) const = default;
};

struct Model {
  // Pow2[k] = 2^(k-1) for k = 1..32; Pow2[32] is negative as a signed number.
  std::array<int32_t, 33> Pow2{};

  std::array<CardInfo, kMaxCardId + 1> Cards{};
  std::array<Pile, kPileTableSize> Piles{};
  std::array<PileRule, kPileTableSize> PileRules{};
  GameRule Game;  // what the game adds to PileRules

  int32_t GameKind = 0;
  int32_t GameVariant = 0;
  int32_t GameNumber = 0;
  int32_t MoveCount = 0;
  std::string GameTitle;
  int32_t PileCount = 0;
  int32_t CardCount = 0;
  int32_t PanelCount = 0;
  int32_t FoundationMask = 0;
  std::array<int32_t, kMaxCardId> DealOrder{};
  std::array<int32_t, kPlaceholderCount> PlaceholderFlags{};
  std::string VersionText;
  uint32_t ShuffleSeed = 0;

  RunSelection Selection;
  int32_t DragCard = 0;
  Point DragAnchor;
  int32_t HintCursor = 0;

  std::array<UndoRecord, kHistorySize + 1> History{};  // entries 1..5000
  int32_t HistoryTop = 0;
  int32_t HistoryEnd = 0;

  // What the window shows.
  std::array<Sprite, kSpriteCount> Sprites{};
  std::array<Placeholder, kPlaceholderCount> Placeholders{};
  uint32_t NextStack = 0;  // the stacking number the next BringToFront hands out
  std::string TitleText;   // caption of TITLOS, UTF-8
  bool DealVisible = false;
  std::string DealCaption;
  bool AutoplayOn = false;  // the check of Autoplay1 and the glyph of FANARI_AUTOPLAY

  bool operator==(const Model&) const = default;
};

// Fills Pow2 (done once at start).
void FillPow2(Model& m);

// Fills Cards[0..104] with the standard two-deck table.
void FillCardTable(Model& m);

// The top card of pile p (0 for an empty pile).
inline int32_t TopCard(const Model& m, int p) {
  const Pile& pile = m.Piles[p];
  return pile.Count > 0 ? pile.Slot[pile.Count] : 0;
}

inline int32_t Rank(const Model& m, int32_t card) { return m.Cards[card < 0 ? -card : card].Rank; }
inline int32_t Suit(const Model& m, int32_t card) { return m.Cards[card < 0 ? -card : card].Suit; }

// FoundationMask has bit p for pile p.
inline bool IsFoundation(const Model& m, int p) {
  return p >= 0 && p < 32 && (m.FoundationMask & (int32_t{1} << p)) != 0;
}
