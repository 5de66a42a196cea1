// The pictures drawn in code: sizes at each pixel ratio, colours, telling cards apart, solid
// suit signs, the back's lattice, card grounds shared between pictures, the King flash mask and
// the felt tile's seams.
#include "pictures/pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Pixmaps need an application object; the window tests' main may already have made one.
void NeedApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "pictures_test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& match) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) count += match(line[x]) ? 1 : 0;
  }
  return count;
}

bool Opaque(QRgb c, int r, int g, int b) {
  return qAlpha(c) == 255 && qRed(c) == r && qGreen(c) == g && qBlue(c) == b;
}
bool PureRed(QRgb c) { return Opaque(c, 255, 0, 0); }
bool PureBlack(QRgb c) { return Opaque(c, 0, 0, 0); }
bool Reddish(QRgb c) {
  return qAlpha(c) > 0 && qRed(c) > qGreen(c) + 100 && qRed(c) > qBlue(c) + 100;
}

bool IsRedSuit(int faceIndex) { return faceIndex % 4 >= 2; }

void ExpectSized(const QPixmap& pixmap, QSize logical, qreal dpr, const char* what) {
  SCOPED_TRACE(testing::Message() << what << " at ratio " << dpr);
  EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), dpr);
  EXPECT_EQ(pixmap.width(), std::lround(logical.width() * dpr));
  EXPECT_EQ(pixmap.height(), std::lround(logical.height() * dpr));
  EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), logical);
}

class PicturesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { NeedApplication(); }
};

TEST_F(PicturesTest, EveryPictureHasItsLogicalSizeAtTheDevicePixelRatio) {
  const QSize card(71, 96);
  for (qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
    CardPictures pictures(dpr);
    EXPECT_DOUBLE_EQ(pictures.devicePixelRatio(), dpr);
    for (int i = 0; i < 52; ++i) {
      ExpectSized(pictures.face(i), card, dpr, "face");
      ExpectSized(pictures.kingMask(i), card, dpr, "king mask");
    }
    ExpectSized(pictures.back(), card, dpr, "back");
    ExpectSized(pictures.foundationMarker(), card, dpr, "foundation marker");
    ExpectSized(pictures.noEntry(), card, dpr, "no-entry sign");
    ExpectSized(pictures.felt(), QSize(64, 64), dpr, "felt");

    const std::vector<std::pair<Glyph, QSize>> glyphs = {
        {Glyph::Exit, {19, 18}},       {Glyph::NewGame, {14, 16}}, {Glyph::LightRed, {16, 16}},
        {Glyph::LightGreen, {16, 16}}, {Glyph::Redo, {14, 9}},     {Glyph::Undo, {13, 9}},
        {Glyph::NextMove, {16, 16}}};
    for (const auto& [glyph, size] : glyphs) {
      const QPixmap pixmap = GlyphPixmap(glyph, dpr);
      ExpectSized(pixmap, size, dpr, "glyph");
      // Something is drawn: a tenth of the glyph is inked at least.
      EXPECT_GE(CountPixels(Pixels(pixmap), [](QRgb c) { return qAlpha(c) >= 128; }) * 10,
                pixmap.width() * pixmap.height());
    }
  }
}

TEST_F(PicturesTest, CardsAreOpaqueInsideTheirRoundedCorners) {
  CardPictures pictures(2);
  for (const QPixmap* card : {&pictures.face(0), &pictures.face(51), &pictures.back(),
                              &pictures.foundationMarker(), &pictures.noEntry()}) {
    const QImage image = Pixels(*card);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, 2)), 255);
  }
}

TEST_F(PicturesTest, RedSuitsArePureRedAndBlackSuitsHaveNoRed) {
  for (qreal dpr : {1.0, 2.0}) {
    CardPictures pictures(dpr);
    for (int i = 0; i < 52; ++i) {
      SCOPED_TRACE(testing::Message() << "face " << i << " at ratio " << dpr);
      const QImage face = Pixels(pictures.face(i));
      if (IsRedSuit(i)) {
        EXPECT_GT(CountPixels(face, PureRed), 50);
        EXPECT_EQ(CountPixels(face, PureBlack), 0);
      } else {
        EXPECT_GT(CountPixels(face, PureBlack), 50);
        EXPECT_EQ(CountPixels(face, Reddish), 0);
      }
    }
  }
}

// A fanned column shows only the top 18 pixels of a covered card: that strip alone must tell
// all 52 cards apart.
TEST_F(PicturesTest, FacesDifferPairwiseEvenInTheTopStripOfAFannedColumn) {
  CardPictures pictures(1);
  std::vector<QImage> whole;
  std::vector<QImage> strip;
  for (int i = 0; i < 52; ++i) {
    whole.push_back(Pixels(pictures.face(i)));
    strip.push_back(whole.back().copy(0, 0, 71, 18));
  }
  for (int a = 0; a < 52; ++a) {
    for (int b = a + 1; b < 52; ++b) {
      EXPECT_NE(whole[a], whole[b]) << a << " and " << b;
      EXPECT_NE(strip[a], strip[b]) << a << " and " << b;
    }
  }
  for (int i = 0; i < 52; ++i) {
    // The strip carries ink of the suit's own colour: the index, not only the border.
    EXPECT_GT(CountPixels(strip[i], IsRedSuit(i) ? PureRed : PureBlack), 20) << i;
  }
}

TEST_F(PicturesTest, KingMaskIsWhiteExactlyWhereTheFaceHasItsSuitColour) {
  for (qreal dpr : {1.0, 2.0}) {
    CardPictures pictures(dpr);
    for (int king = 48; king < 52; ++king) {
      SCOPED_TRACE(testing::Message() << "face " << king << " at ratio " << dpr);
      const QImage face = Pixels(pictures.face(king));
      const QImage mask = Pixels(pictures.kingMask(king));
      ASSERT_EQ(face.size(), mask.size());
      EXPECT_DOUBLE_EQ(pictures.kingMask(king).devicePixelRatio(), dpr);
      const auto suitColour = IsRedSuit(king) ? PureRed : PureBlack;
      int white = 0;
      int black = 0;
      for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
          const QRgb f = face.pixel(x, y);
          const QRgb m = mask.pixel(x, y);
          ASSERT_EQ(qAlpha(m), qAlpha(f)) << x << "," << y;
          if (qAlpha(m) == 0) continue;
          const bool isWhite = qRed(m) == 255 && qGreen(m) == 255 && qBlue(m) == 255;
          const bool isBlack = qRed(m) == 0 && qGreen(m) == 0 && qBlue(m) == 0;
          ASSERT_TRUE(isWhite || isBlack) << x << "," << y;
          ASSERT_EQ(isWhite, suitColour(f)) << x << "," << y;
          white += isWhite;
          black += isBlack;
        }
      }
      // A real flash: a good part of the card lights up and most of it goes dark.
      EXPECT_GT(white, face.width() * face.height() / 50);
      EXPECT_GT(black, face.width() * face.height() / 2);
    }
  }
}

double Luma(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// Mean difference between column a and column b (or rows, when `rows` is set).
double LineDifference(const QImage& image, int a, int b, bool rows) {
  const int length = rows ? image.width() : image.height();
  double sum = 0;
  for (int i = 0; i < length; ++i) {
    const QRgb pa = rows ? image.pixel(i, a) : image.pixel(a, i);
    const QRgb pb = rows ? image.pixel(i, b) : image.pixel(b, i);
    sum += std::abs(Luma(pa) - Luma(pb));
  }
  return sum / length;
}

TEST_F(PicturesTest, FeltIsTexturedGreenAndTilesWithoutSeams) {
  for (qreal dpr : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << dpr);
    CardPictures pictures(dpr);
    const QImage felt = Pixels(pictures.felt());
    EXPECT_EQ(CountPixels(felt, [](QRgb c) { return qAlpha(c) == 255; }),
              felt.width() * felt.height());
    EXPECT_EQ(CountPixels(felt, [](QRgb c) { return qGreen(c) > qRed(c) + 30; }),
              felt.width() * felt.height());

    for (bool rows : {false, true}) {
      const int n = rows ? felt.height() : felt.width();
      double inside = 0;
      for (int i = 0; i + 1 < n; ++i) inside += LineDifference(felt, i, i + 1, rows);
      inside /= n - 1;
      // The texture is there, and the wrap from the last line to the first is no rougher
      // than any step inside the tile.
      EXPECT_GT(inside, 0.5);
      EXPECT_LT(LineDifference(felt, n - 1, 0, rows), inside * 1.5);
    }
  }
}

TEST_F(PicturesTest, TrafficLightsLightTheRightLamp) {
  auto litPixels = [](Glyph g, bool top, bool red) {
    const QImage image = Pixels(GlyphPixmap(g, 2));
    const QImage third =
        image.copy(0, top ? 0 : image.height() * 2 / 3, image.width(), image.height() / 3);
    return CountPixels(third, [red](QRgb c) {
      return red ? qRed(c) > 200 && qGreen(c) < 120 : qGreen(c) > 200 && qRed(c) < 120;
    });
  };
  EXPECT_GT(litPixels(Glyph::LightRed, true, true), 4);
  EXPECT_EQ(litPixels(Glyph::LightRed, false, false), 0);
  EXPECT_GT(litPixels(Glyph::LightGreen, false, false), 4);
  EXPECT_EQ(litPixels(Glyph::LightGreen, true, true), 0);
}

TEST_F(PicturesTest, MarkersShowTheirSigns) {
  CardPictures pictures(1);
  const QImage marker = Pixels(pictures.foundationMarker());
  // The blue "A" in the corners.
  EXPECT_GT(CountPixels(marker.copy(0, 0, 20, 20),
                        [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 100; }),
            5);
  EXPECT_GT(CountPixels(marker.copy(51, 76, 20, 20),
                        [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 100; }),
            5);
  const QImage noEntry = Pixels(pictures.noEntry());
  EXPECT_TRUE(Opaque(noEntry.pixel(35, 48), 255, 255, 255));  // the bar
  EXPECT_TRUE(Reddish(noEntry.pixel(35, 34)));                // the disc above it
}

// Where the parts of a club or a spade overlap (leaves, heart, stem) the sign is solid.
TEST_F(PicturesTest, OverlappingPartsOfASignFillSolid) {
  CardPictures pictures(2);
  struct Case {
    int ace;
    std::vector<QPointF> overlaps;  // in the big sign's units: one unit is its height
  };
  const std::vector<Case> cases = {
      {1, {{0, 0}, {-0.15, -0.1}, {0.15, -0.1}}},  // clubs: heart and stem, leaf on leaf
      {0, {{0, 0.18}}},                            // spades: stem in the body
  };
  for (const Case& c : cases) {
    const QImage ace = Pixels(pictures.face(c.ace));
    for (QPointF unit : c.overlaps) {
      const QPointF at = (QPointF(35.5, 48) + unit * 36) * 2;
      EXPECT_TRUE(PureBlack(ace.pixel(at.toPoint())))
          << c.ace << " at " << unit.x() << "," << unit.y();
    }
  }
}

// The back's lattice runs through the card's middle, so a back turned half round looks the same.
TEST_F(PicturesTest, TheBackLooksTheSameFromEitherEnd) {
  CardPictures pictures(2);
  const QImage back = Pixels(pictures.back());
  const QImage turned = back.mirrored(true, true);
  double difference = 0;
  for (int y = 0; y < back.height(); ++y) {
    for (int x = 0; x < back.width(); ++x) {
      difference += std::abs(Luma(back.pixel(x, y)) - Luma(turned.pixel(x, y)));
    }
  }
  EXPECT_LT(difference / (back.width() * back.height()), 1);
}

// The lattice is laid as a tile where whole repeats of it span whole pixels, and drawn whole
// where they do not (1.13): either way the blue field shows its light lines and gold dots.
TEST_F(PicturesTest, TheBackShowsItsLatticeAtAnyRatio) {
  for (qreal dpr : {1.0, 1.25, 1.13, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << dpr);
    CardPictures pictures(dpr);
    // A strip of the field between the frame and the medallion.
    const QRectF field(8, 9, 55, 14);
    const QImage strip =
        Pixels(pictures.back()).copy(QRectF(field.topLeft() * dpr, field.size() * dpr).toRect());
    const int area = strip.width() * strip.height();
    const int lines = CountPixels(strip, [](QRgb c) { return qBlue(c) > 170 && qRed(c) < 120; });
    const int dots = CountPixels(strip, [](QRgb c) { return qRed(c) > 120; });
    EXPECT_GT(lines * 8, area) << lines;
    EXPECT_GT(dots * 40, area) << dots;
  }
}

// Card grounds are drawn once per colour and ratio: each picture keeps its own ground colour,
// and its grey edge is one logical pixel wide, sharp at every ratio asked for in turn.
TEST_F(PicturesTest, CardGroundsKeepTheirColourAndASharpEdgeAtEveryRatio) {
  for (qreal dpr : {1.0, 2.0, 1.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << dpr);
    CardPictures pictures(dpr);
    const QImage two = Pixels(pictures.face(4));
    const QImage marker = Pixels(pictures.foundationMarker());
    const int middle = two.height() / 2;
    const int edge = std::lround(dpr);  // device pixels in one logical pixel
    for (int x = 0; x < edge; ++x) EXPECT_TRUE(Opaque(two.pixel(x, middle), 112, 112, 112)) << x;
    EXPECT_TRUE(Opaque(two.pixel(edge, middle), 255, 255, 255));
    EXPECT_TRUE(Opaque(marker.pixel(edge, middle), 196, 199, 204));
  }
}

TEST_F(PicturesTest, AFaceIndexOutsideTheDeckIsRefused) {
  CardPictures pictures(1);
  EXPECT_THROW(pictures.face(52), std::out_of_range);
  EXPECT_THROW(pictures.face(-1), std::out_of_range);
  EXPECT_THROW(pictures.kingMask(52), std::out_of_range);
}

}  // namespace

namespace {

// Cards drawn for a view that scales the table: each picture is rendered at its own size, not
// scaled from another, so the cards stay apart and their edges sharp at sizes between whole ratios.
TEST_F(PicturesTest, ScaledCardsStayDistinctWithSharpEdges) {
  for (const auto& [dpr, scale] :
       {std::pair<qreal, qreal>{1, 1.37}, {2, 0.73}, {1, 2.4}, {1.25, 1.9}, {1, 0.6}}) {
    SCOPED_TRACE(testing::Message() << "ratio " << dpr << " scale " << scale);
    CardPictures pictures(dpr, scale);
    const QSize size(std::lround(71 * scale * dpr), std::lround(96 * scale * dpr));
    EXPECT_EQ(pictures.cardDeviceSize(), size);
    // The top strip a column fanned 18 model pixels leaves in sight.
    const int strip = std::lround(18 * scale * dpr);
    std::vector<QImage> tops;
    for (int i = 0; i < 52; ++i) {
      const QImage face = Pixels(pictures.face(i));
      ASSERT_EQ(face.size(), size);
      tops.push_back(face.copy(0, 0, size.width(), strip));
    }
    for (int a = 0; a < 52; ++a) {
      for (int b = a + 1; b < 52; ++b) EXPECT_NE(tops[a], tops[b]) << a << " and " << b;
    }
    for (const QPixmap* card : {&pictures.face(4), &pictures.back(), &pictures.kingMask(48),
                                &pictures.foundationMarker(), &pictures.noEntry()}) {
      EXPECT_EQ(card->size(), size);
    }
    // The grey edge: whole device pixels, opaque, then the white ground at once.
    const QImage two = Pixels(pictures.face(4));
    const int middle = size.height() / 2;
    const int edge = std::max(1L, std::lround(std::min(size.width() / 71.0, size.height() / 96.0)));
    for (int x : {0, edge - 1, size.width() - edge, size.width() - 1}) {
      EXPECT_TRUE(Opaque(two.pixel(x, middle), 112, 112, 112)) << x;
    }
    EXPECT_TRUE(Opaque(two.pixel(edge, middle), 255, 255, 255));
    EXPECT_TRUE(Opaque(two.pixel(size.width() - edge - 1, middle), 255, 255, 255));
    EXPECT_TRUE(Opaque(two.pixel(size.width() / 2, 0), 112, 112, 112));
  }
}

TEST_F(PicturesTest, ANewCardSizeDropsTheOldPicturesAndKeepsTheFelt) {
  CardPictures pictures(1);
  const qint64 felt = pictures.felt().cacheKey();
  const QSize before = pictures.face(0).size();
  pictures.setCardScale(1.5);
  EXPECT_EQ(pictures.face(0).size(), QSize(std::lround(71 * 1.5), 96 * 3 / 2));
  EXPECT_NE(pictures.face(0).size(), before);
  EXPECT_EQ(pictures.felt().cacheKey(), felt);
}

}  // namespace
