// How cards relate, which run a press picks up, and which pile takes a dropped run.
// Everything here reads the piles, their rules and what the game adds to them (m.Game).
#pragma once

#include <cstdint>
#include <vector>

#include "model/model.h"

// The relation bits of a moving card M to a target card T.
constexpr int32_t RelUpSuit = 0x01;       // M one above T, same suit
constexpr int32_t RelDownSuit = 0x02;     // M one below T, same suit
constexpr int32_t RelDownAlt = 0x04;      // M one below T, other colour
constexpr int32_t RelDownColour = 0x08;   // M one below T, same colour, other suit
constexpr int32_t RelUpSuitWrap = 0x10;   // M an Ace on a King, same suit
constexpr int32_t RelDownAltWrap = 0x20;  // M a King on an Ace, other colour
// Relations a game adds (m.Game.AddedRelation and the ranks it names), overriding the six above:
constexpr int32_t RelSum13 = 0x40;      // Pyramid 13: ranks add up to 13, or M is a King
constexpr int32_t RelNeighbour = 0x80;  // ranks some steps apart (Pyramid +1 -1: one, or Ace-King)

// The AddedRankSteps bit of a step d (target rank less moving rank, -12..12).
constexpr int32_t RankStep(int d) { return int32_t{1} << (d + 12); }

// The relation of moving card m to target card t; 0 when either is face down or no card.
int32_t CardRelation(const Model& m, int32_t moving, int32_t target);

struct CardPlace {
  int Pile = 0;  // 0: not found
  int Slot = 0;
  bool operator==(const CardPlace&) const = default;
};

// Where card c lies among piles 1..PileCount, face up or down.
CardPlace FindCard(const Model& m, int32_t card);

// The run a press on card c would pick up (SelFrom 0: none, negative: the card lies face down).
// When the card lies on a table but heads no run, only SelFrom of `before` (the selection the
// table holds) is cleared.
RunSelection RunUnder(const Model& m, int32_t card, const RunSelection& before = {});

// The first slot of the movable run at the top of pile p (0 for an empty pile).
int TopRunStart(const Model& m, int p);

// Whether pile p may give and take cards: every pile its BlockMask names is empty.
bool PileIsFree(const Model& m, int p);

// Whether the game limits the length of a lifted run by its empty piles.
bool HasLiftLimit(const Model& m);

// The empty piles among those the lift limit counts (m.Game.LiftFirst..LiftLast).
int EmptyCount(const Model& m);

// Whether a run of `count` cards is short enough to lift (at most 1 + EmptyCount under a lift
// limit).
bool RunMayBeLifted(const Model& m, int count);

// Whether drops take away pairs (m.Game.PairDiscard): two cards whose ranks add up to
// AddedRankSum, or a card of AddedAloneRank by itself.
bool RemovesPairs(const Model& m);

// Whether card c is taken off the table by itself when dropped anywhere: a card of
// AddedAloneRank (Pyramid 13's King) where pairs are taken away.
bool LeavesTheTable(const Model& m, int32_t card);

// Whether pile `to` takes a run of n cards whose first card is `first`.
bool PileAccepts(const Model& m, int to, int32_t first, int n);

// Whether the game allows n cards to go from pile `from` to pile `to`.
bool GameDropCheck(const Model& m, int from, int to, int n);

// Whether the selection still names a run that reaches the top of a pile of the game, as the
// press left it.
bool SelectionIsCurrent(const Model& m);

enum class PickUp {
  Nothing,   // the press picks nothing up
  FaceDown,  // a face-down card: acted on at the release
  Run,       // the selected run may be lifted
};

// Whether `run` (from RunUnder) may be picked up; only asks.
PickUp CheckPickUp(const Model& m, const RunSelection& run);

// A press on card c: m.Selection becomes the run under it, and the answer is whether that run
// may be picked up.
PickUp SelectRun(Model& m, int32_t card);

// The drop legality of the selected run over the candidate piles (ascending): the first
// that accepts is the target, and the game must agree. Returns the target, or 0 when the
// run goes back. A run never goes onto the pile it came from, except a card that leaves the
// table by itself (LeavesTheTable), wherever it is dropped.
int DropTarget(const Model& m, const std::vector<int>& candidates);

// Whether a run headed by `first` would go from a pile back onto itself, which is never
// done; a card that leaves the table by itself (LeavesTheTable) is the exception.
bool IsOwnPileDrop(const Model& m, int from, int to, int32_t first);
