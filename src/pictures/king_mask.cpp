#include "pictures/king_mask.h"

QImage KingMaskOf(const QImage& face, const QColor& ink) {
  const QRgb key = ink.rgb();
  QImage mask = face.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < mask.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
    for (int x = 0; x < mask.width(); ++x) {
      const int alpha = qAlpha(line[x]);
      if (alpha == 0) continue;
      // Only opaque pixels count: the faint rim outside the border has lost its true colour.
      const bool keyed = alpha == 255 && (line[x] & RGB_MASK) == (key & RGB_MASK);
      line[x] = keyed ? qRgba(255, 255, 255, alpha) : qRgba(0, 0, 0, alpha);
    }
  }
  mask.setDevicePixelRatio(face.devicePixelRatio());
  return mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
