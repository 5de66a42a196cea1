// The baize tile laid over the whole table.
#pragma once

#include <QColor>
#include <QImage>

constexpr int kFeltTileSize = 64;

// The colours the player may lay the table in; green is the table as it always was.
enum class FeltColour { Green, Blue, Red, Grey };

// The baize's own colour, which the tile's texture shades.
QColor BaizeOf(FeltColour felt);

// A 64 x 64 logical tile whose texture repeats with the tile, so tiled it shows no seams.
QImage FeltTile(qreal devicePixelRatio, FeltColour felt = FeltColour::Green);
