// What the search knows of a table's game: the pile rule records and card relations copied
// from the model, and the few facts the rule records cannot say. Every game-specific fact the
// solver uses is decided in solver_rules.cpp, from the same tests the engine makes.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "model/model.h"

// Compact piles: 0 is the Reserve (pile 50), 1..32 the game's piles.
constexpr int kSolverPiles = kMaxGamePiles + 1;
constexpr uint8_t kFaceDown = 0x80;  // a compact card byte: the card id, this bit when face down

using CardSet = std::bitset<kMaxCardId + 1>;

struct SolverPile {
  int32_t runMask = 0;
  int32_t buildMask = 0;
  uint32_t blockMask = 0;  // compact pile bits that must be empty for the pile to be free
  int32_t emptyRanks = 0;
  int32_t maxPick = 0;
  int32_t maxOnEmpty = 0;
  int32_t capacity = 0;
  int32_t dealLink = 0;
  uint8_t waste = 0;      // the game pile a stock deals onto, 0 for none
  uint8_t dealCards = 0;  // the cards a press on a stock deals
  bool foundation = false;
  bool recyclable = false;     // an empty stock whose waste may be turned back
  bool hashed = true;          // cards on an inert pile (the Pyramid 13 discard) are not told apart
  bool topOnly = false;        // only the top card can ever matter (see MarkSinks)
  bool safeSource = true;      // a foundation move from here can never hurt (see SafeHome)
  uint8_t group = 0;           // piles of one group (nonzero) are interchangeable
  uint8_t groupOnceDealt = 0;  // the same once the Reserve is empty
};

// What a card needs to leave its pile (stuck_card.h).
struct CardNeeds {
  uint64_t emptyPiles = 0;  // piles that take it when empty (all bits: never stuck)
  uint8_t count = 0;
  std::array<uint8_t, 12> card{};  // the cards it may be built on or follow on a foundation
};

// The cards a card may be dropped on, on a pile of some rule: where a drop goes is found from the
// piles these top instead of from every pile.
struct DropTargets {
  static constexpr int kMost = 16;
  uint8_t count = 0;  // kAny when more than kMost: every pile is tried
  std::array<uint8_t, kMost> card{};
  static constexpr uint8_t kAny = 0xff;
};

struct SolverRules {
  int piles = 0;  // game piles 1..piles
  int cards = 0;  // the highest card id on the table
  bool autoplay = false;
  std::array<SolverPile, kSolverPiles> pile{};
  std::array<std::array<uint8_t, kMaxCardId + 1>, kMaxCardId + 1> relation{};  // [moving][target]
  std::array<uint8_t, kMaxCardId + 1> rank{};
  std::array<uint8_t, kMaxCardId + 1> identity{};  // cards of one rank and suit share it
  bool identityIsId = false;                       // every card on the table is its own identity
  uint64_t clearMask = 0;                          // compact piles that must be empty to win
  bool foundations = false;                        // the game has a foundation
  bool naturalIsEveryMove = false;                 // MoveSet::kNatural leaves no move out
  bool sidewaysPossible = false;                   // some move may be sideways (IsSideways)
  // The tableau has no more piles to build on than there are foundations (Four): cards wait on
  // the foundations too, and taking one back is a move a player means.
  bool foundationsKeepCards = false;
  std::array<DropTargets, kMaxCardId + 1> dropTargets{};  // [moving card]
  // Cards that some non-foundation pile would let be built onto card c.
  std::array<CardSet, kMaxCardId + 1> builders{};
  // For the search's guess only: cards a foundation topped by card t takes, and cards an empty
  // foundation takes.
  std::array<CardSet, kMaxCardId + 1> foundationNext{};
  CardSet foundationFirst;
  std::array<CardNeeds, kMaxCardId + 1> needs{};
  bool stuckCardsPossible = false;
  uint64_t stuckPiles = 0;  // the piles where a card can be stuck
  // A stock whose waste turns back without end, dealing cycleDeal cards a press, when nothing
  // else reaches into it or its waste and no autoplay follows a press (see stock_cycle.h);
  // 0 when the game has none.
  int cycleStock = 0;
  int cycleWaste = 0;
  int cycleDeal = 0;

  // The game facts beyond the rule records.
  bool liftLimit = false;  // FreeCell: runs of at most 1 + the empty piles among lift piles
  int liftFirst = 0, liftLast = 0;                // the piles counted as empty for the lift
  int emptyColumnFirst = 0, emptyColumnLast = 0;  // an empty one counts itself for the drop
  bool pyramidPairs = false;  // Pyramid 13: drops remove pairs adding to 13 and Kings
  int pyramidCell = 0;        // the one-card cell, where a drop is a plain move
  int pairDiscard = 0;        // where the pairs go: out of play
  int pairSum = 0;            // the ranks of a pair add up to this
  int aloneRank = 0;          // a card of this rank goes by itself
  bool spiderSuits = false;   // a finished King-to-Ace suit on a move's target leaves the table
  int reserveDeal = 0;        // cards a Deal from the Reserve lays, on piles 1..reserveDeal
  bool reserveNeedsFullRow = false;  // Spider: no Deal while a column is empty
  // Play carries out nothing beyond a move's own piles: no pile waits for others to be empty, no
  // pairs leave together, no autoplay follows.
  bool movesStayOnTheirPiles = false;
  // A waste read only from the top down (the Pyramid 13 waste), 0 for none: its stock deals onto
  // it once through and nothing else lays a card on it, its cards leave one at a time from the
  // top, and nothing asks how many it holds. A search that reads only the piles' tops reads the
  // cards of such a pile only as the cards above them leave, so the tables that differ from a
  // table it searched through only below the cards it read there are lost as well (read_depths.h).
  int dugPile = 0;
};

// Reads the rules of the table's game from the model.
SolverRules ReadSolverRules(const Model& m);
