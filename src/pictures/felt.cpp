#include "pictures/felt.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pictures/canvas.h"

namespace {

uint32_t Hash(uint32_t x, uint32_t y, uint32_t salt) {
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ salt * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

// A value in -1..1 from the hash.
qreal Signed(uint32_t h) { return (h & 0xffff) / 32767.5 - 1; }

qreal Smooth(qreal t) { return t * t * (3 - 2 * t); }

// Value noise on a lattice of `cells` x `cells` over the tile, wrapped at the tile's edges so
// the left edge continues the right one.
qreal WrappedNoise(qreal u, qreal v, int cells, uint32_t salt) {
  const qreal x = u * cells;
  const qreal y = v * cells;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const qreal fx = Smooth(x - x0);
  const qreal fy = Smooth(y - y0);
  auto at = [&](int i, int j) {
    return Signed(Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, salt));
  };
  const qreal top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  const qreal bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

}  // namespace

QImage FeltTile(qreal devicePixelRatio) {
  QImage tile = NewCanvas(QSize(kFeltTileSize, kFeltTileSize), devicePixelRatio);
  const QColor baize(30, 108, 56);
  const int w = tile.width();
  const int h = tile.height();
  for (int py = 0; py < h; ++py) {
    auto* line = reinterpret_cast<QRgb*>(tile.scanLine(py));
    for (int px = 0; px < w; ++px) {
      // Position within the tile, 0..1, so the texture's scale is the same at any ratio.
      const qreal u = (px + 0.5) / w;
      const qreal v = (py + 0.5) / h;
      const qreal cloud = 0.5 * WrappedNoise(u, v, 4, 1) + 0.3 * WrappedNoise(u, v, 8, 2) +
                          0.2 * WrappedNoise(u, v, 16, 3);
      const qreal nap = WrappedNoise(u, v, 32, 4);
      const qreal grain = Signed(Hash(px, py, 5));
      // A faint twill: fine diagonal ribs whose period divides the tile.
      const qreal twill = std::sin(2 * M_PI * 16 * (u + v));
      const qreal shade = 1 + 0.05 * cloud + 0.035 * nap + 0.03 * grain + 0.012 * twill;
      auto channel = [&](int c) { return std::clamp(static_cast<int>(c * shade + 0.5), 0, 255); };
      line[px] = qRgb(channel(baize.red()), channel(baize.green()), channel(baize.blue()));
    }
  }
  return tile;
}
