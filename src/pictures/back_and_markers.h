// The card back and the two placeholder pictures, each on a 71 x 96 logical canvas.
#pragma once

#include <QPainter>

// A lattice on deep blue around a gold star medallion, inside a white frame.
void DrawCardBack(QPainter& p);

// A grey card with a blue "A" in two corners and the four suit signs in four colours.
void DrawFoundationMarker(QPainter& p);

// A red circular no-entry sign on a grey card.
void DrawNoEntry(QPainter& p);
