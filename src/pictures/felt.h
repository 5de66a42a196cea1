// The green baize tile laid over the whole table.
#pragma once

#include <QImage>

constexpr int kFeltTileSize = 64;

// A 64 x 64 logical tile whose texture repeats with the tile, so tiled it shows no seams.
QImage FeltTile(qreal devicePixelRatio);
