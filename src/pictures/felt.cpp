#include "pictures/felt.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

// One octave of value noise: random values on a lattice of `cells` x `cells` over the tile,
// wrapped at the tile's edges so the left edge continues the right one, and blended smoothly in
// between. Where a pixel column falls on the lattice is the same on every row, and the tile is
// square, so that is worked out once per column and serves the rows too.
class Octave {
 public:
  Octave(int cells, uint32_t salt, int pixels) : cells_(cells) {
    lattice_.reserve(cells * cells);
    for (int j = 0; j < cells; ++j) {
      for (int i = 0; i < cells; ++i) lattice_.push_back(Signed(Hash(i, j, salt)));
    }
    steps_.reserve(pixels);
    for (int p = 0; p < pixels; ++p) {
      // The pixel's middle, as a fraction of the tile, so the scale is the same at any ratio.
      const qreal at = (p + 0.5) / pixels * cells;
      const int cell = static_cast<int>(std::floor(at));
      steps_.push_back({cell, (cell + 1) % cells, Smooth(at - cell)});
    }
  }

  qreal at(int px, int py) const {
    const Step& x = steps_[px];
    const Step& y = steps_[py];
    auto value = [&](int i, int j) { return lattice_[j * cells_ + i]; };
    const qreal top =
        value(x.cell, y.cell) + (value(x.next, y.cell) - value(x.cell, y.cell)) * x.blend;
    const qreal bottom =
        value(x.cell, y.next) + (value(x.next, y.next) - value(x.cell, y.next)) * x.blend;
    return top + (bottom - top) * y.blend;
  }

 private:
  struct Step {
    int cell;
    int next;
    qreal blend;
  };
  int cells_;
  std::vector<qreal> lattice_;
  std::vector<Step> steps_;
};

}  // namespace

QColor BaizeOf(FeltColour felt) {
  switch (felt) {
    case FeltColour::Green:
      return QColor(30, 108, 56);
    case FeltColour::Blue:
      return QColor(28, 70, 128);
    case FeltColour::Red:
      return QColor(118, 30, 40);
    case FeltColour::Grey:
      return QColor(78, 84, 88);
  }
  return QColor(30, 108, 56);
}

QImage FeltTile(qreal devicePixelRatio, FeltColour felt) {
  QImage tile = NewCanvas(QSize(kFeltTileSize, kFeltTileSize), devicePixelRatio);
  const QColor baize = BaizeOf(felt);
  const int size = tile.width();  // square at any ratio
  const Octave broad(4, 1, size);
  const Octave middling(8, 2, size);
  const Octave fine(16, 3, size);
  const Octave nap(32, 4, size);
  // A faint twill: fine diagonal ribs whose period divides the tile. The pixel middles on the
  // diagonal px + py = d all lie at u + v = (d + 1) / size.
  std::vector<qreal> twill(2 * size);
  for (int d = 0; d < 2 * size; ++d) twill[d] = std::sin(2 * M_PI * 16 * (d + 1.0) / size);
  for (int py = 0; py < size; ++py) {
    auto* line = reinterpret_cast<QRgb*>(tile.scanLine(py));
    for (int px = 0; px < size; ++px) {
      const qreal cloud =
          0.5 * broad.at(px, py) + 0.3 * middling.at(px, py) + 0.2 * fine.at(px, py);
      const qreal grain = Signed(Hash(px, py, 5));
      const qreal shade =
          1 + 0.05 * cloud + 0.035 * nap.at(px, py) + 0.03 * grain + 0.012 * twill[px + py];
      auto channel = [&](int c) { return std::clamp(static_cast<int>(c * shade + 0.5), 0, 255); };
      line[px] = qRgb(channel(baize.red()), channel(baize.green()), channel(baize.blue()));
    }
  }
  return tile;
}
