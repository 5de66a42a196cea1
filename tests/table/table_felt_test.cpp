// The felt laid over part of the table joins the felt around it without a seam, at any ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "pictures/pictures.h"
#include "table/view/table_view.h"

namespace {

QImage Felted(const QPixmap& tile, qreal dpr, const QRegion& region) {
  QImage image(QSize(300, 200) * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::black);
  QPainter painter(&image);
  PaintFelt(painter, region, tile);
  return image;
}

TEST(TableFelt, APartLaidAgainMatchesTheWhole) {
  for (qreal dpr : {1.0, 1.5, 2.0}) {
    CardPictures pictures(dpr);
    const QImage whole = Felted(pictures.felt(), dpr, QRect(0, 0, 300, 200));
    // Rectangles that start off the tile's grid, as the dirty rectangles of a drag do.
    const QRegion parts = QRegion(QRect(0, 0, 300, 200)).subtracted(QRect(0, 0, 1, 1));
    QImage patched = Felted(pictures.felt(), dpr, parts);
    QPainter painter(&patched);
    PaintFelt(painter, QRegion(QRect(37, 13, 71, 96)) + QRect(0, 0, 1, 1), pictures.felt());
    painter.end();
    EXPECT_EQ(patched, whole) << "ratio " << dpr;
    EXPECT_NE(whole.pixel(0, 0), whole.pixel(static_cast<int>(37 * dpr), 0)) << "textured";
  }
}

}  // namespace
