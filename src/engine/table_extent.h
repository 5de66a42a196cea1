// How much of the table a game can cover, in the model's own coordinates, and the scale and
// offset that fit it into a view. The view scales the game's fixed layout to its size; the
// model never changes for it.
#pragma once

#include <cstdint>

#include "model/model.h"

// A box in model coordinates, right and bottom exclusive; empty until something is added.
struct TableArea {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  void Add(int32_t left, int32_t top, int32_t width, int32_t height);
  void Add(const TableArea& other);
  bool Contains(const TableArea& other) const;
  bool operator==(const TableArea&) const = default;
};

// The longest built run a pile can take on top of the cards that stay under it: one card of
// each rank, from King down to Ace or from Ace up to King.
constexpr int kLongestBuiltRun = 13;

// How many cards pile p can come to hold, read from its rule: the cards beneath its movable top
// run stay, and a full run of kLongestBuiltRun can be built on them where its BuildMask accepts
// cards; never more than its Capacity allows, never fewer than it holds now.
int PileRoom(const Model& m, int p);

// The game's layout: every visible placeholder and every pile of the game at its first card's
// place, a fanning pile with room for PileRoom cards. Places beyond the table (parked, or values
// no deal writes) are left out.
TableArea LayoutArea(const Model& m);

// Where the cards lie now: every card sprite on the table (the lifted run included).
TableArea SpritesArea(const Model& m);

// A scale and the view position of model point (0, kToolBarHeight): view = model * Scale +
// offset, with model y counted from the tool bar's lower edge.
struct ViewFit {
  double Scale = 1.0;
  double OffsetX = 0.0;
  double OffsetY = 0.0;
  bool operator==(const ViewFit&) const = default;
};

// Felt left around the fitted table, in view pixels.
constexpr int kFitMargin = 8;
// No game is drawn smaller than this, however small the view.
constexpr double kSmallestScale = 0.25;

// The largest scale at which `area` fits a view of width x height with kFitMargin on every side,
// centred across and at the top; the game's own 1:1 layout when the area is empty.
ViewFit FitArea(const TableArea& area, int width, int height);
