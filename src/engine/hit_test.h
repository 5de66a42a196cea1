// What lies under a point of the table: the card sprite or the placeholder a press finds, in
// model coordinates, or on the device pixels a scaled view draws them on.
#pragma once

#include <cstdint>

#include "engine/table_extent.h"
#include "model/model.h"

// A placeholder's panel, border included.
constexpr int kPlaceholderWidth = 74;
constexpr int kPlaceholderHeight = 99;

// A sprite is drawn and can be hit only when it is visible and not parked off the table.
inline bool OnTable(const Sprite& s) { return s.Visible && s.Top < kOffTableTop; }

// The card (1..CardCount) whose sprite lies uppermost under model point p, among the
// visible sprites that are not parked; 0 when no card lies there. The DragSprite never counts.
int CardUnder(const Model& m, Point p);

// The first visible placeholder whose panel holds model point p, or -1.
int PlaceholderUnder(const Model& m, Point p);

// The device pixels a view draws on. A layout point (the model's x, and its y less the tool
// bar's height) lies at (layout x Scale + Offset) x Ratio, rounded to the nearest pixel, and a
// length covers length x Scale x Ratio pixels, rounded: each picture starts on a whole pixel.
struct DeviceGrid {
  ViewFit Fit;
  double Ratio = 1.0;
  int X(int layoutX) const;
  int Y(int layoutY) const;
  int Length(int layoutLength) const;
};

// A box of device pixels, right and bottom exclusive.
struct PixelBox {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool Holds(Point pixel) const {
    return pixel.X >= Left && pixel.X < Left + Width && pixel.Y >= Top && pixel.Y < Top + Height;
  }
};

// Where a sprite or a placeholder is drawn on the grid.
PixelBox DrawnBox(const DeviceGrid& grid, const Sprite& s);
PixelBox DrawnBox(const DeviceGrid& grid, const Placeholder& p);

// The card, or the placeholder, drawn on a device pixel: the same choice as CardUnder and
// PlaceholderUnder, made on the pixels each is drawn on, so a press at a fan's edge takes the
// card seen there at any scale. On the game's own grid (scale 1, no offset, ratio 1) it is the
// choice CardUnder makes at the model point of that pixel.
int CardDrawnOn(const Model& m, const DeviceGrid& grid, Point pixel);
int PlaceholderDrawnOn(const Model& m, const DeviceGrid& grid, Point pixel);
