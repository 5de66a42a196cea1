// Our deck's readable faces: large corner indices fill the strip a fanned column shows of each
// card, and four colours give every suit an ink of its own. Each style tells every card apart by
// that strip alone, at the game's size and at a small fitted one.
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <set>

#include "pictures/pictures.h"
#include "pictures/suit_signs.h"

namespace {

constexpr int kStrip = 18;  // what a column fanned by 18 shows of each covered card

QImage Face(const FaceStyle& style, int face, qreal scale = 1.0) {
  CardPictures pictures(1.0, scale, CardLook{style, FeltColour::Green, {}});
  return pictures.face(face).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixels of the card's top strip at `scale`, as a column shows them.
QByteArray Strip(const QImage& card, qreal scale) {
  const QImage strip = card.copy(0, 0, card.width(), int(kStrip * scale));
  return QByteArray(reinterpret_cast<const char*>(strip.constBits()), strip.sizeInBytes());
}

bool Ink(QRgb c) { return qAlpha(c) == 255 && qGray(c) < 200; }

// Rows 0..17 of the strip holding ink, and the ink's colours there.
struct StripInk {
  int top = 1000, bottom = -1, pixels = 0;
  std::set<QRgb> saturated;  // the pure inks of the index
};
StripInk InkOf(const QImage& card) {
  StripInk ink;
  for (int y = 3; y < kStrip; ++y) {
    for (int x = 3; x < 40; ++x) {
      const QRgb c = card.pixel(x, y);
      if (!Ink(c)) continue;
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ++ink.pixels;
      if (c == SuitInk(1, true).rgba() || c == SuitInk(2, true).rgba() ||
          c == SuitInk(3, true).rgba() || c == SuitInk(4, true).rgba()) {
        ink.saturated.insert(c);
      }
    }
  }
  return ink;
}

const FaceStyle kStyles[] = {{false, false}, {true, false}, {false, true}, {true, true}};

TEST(ReadableCards, EveryStyleTellsEveryCardApartByTheStripAColumnShows) {
  for (const FaceStyle& style : kStyles) {
    for (const qreal scale : {1.0, 0.75}) {
      SCOPED_TRACE(testing::Message() << style.largeIndices << style.fourColours << " " << scale);
      std::set<QByteArray> strips;
      for (int face = 0; face < 52; ++face) strips.insert(Strip(Face(style, face, scale), scale));
      EXPECT_EQ(strips.size(), 52u);
    }
  }
}

TEST(ReadableCards, TheStylesArePairwiseDistinct) {
  // Clubs and diamonds: the suits four colours ink anew.
  for (int face : {1, 9, 47, 51}) {
    std::set<QByteArray> looks;
    for (const FaceStyle& style : kStyles) looks.insert(Strip(Face(style, face), 1.0));
    EXPECT_EQ(looks.size(), 4u) << face;
  }
}

TEST(ReadableCards, LargeIndicesFillTheStripAndStayWithinIt) {
  for (int face = 0; face < 52; ++face) {
    const StripInk small = InkOf(Face({false, false}, face));
    const StripInk large = InkOf(Face({true, false}, face));
    EXPECT_GE(large.bottom - large.top + 1, 14) << face;
    EXPECT_LE(large.bottom, kStrip - 1) << face;
    EXPECT_GT(large.pixels, small.pixels * 13 / 10) << face;
    // Nothing of the index reaches below the strip, where the next card covers it.
    const QImage card = Face({true, false}, face);
    for (int x = 3; x < 40; ++x) {
      if (face / 4 + 1 <= 10 && face / 4 + 1 != 1) continue;  // pips may lie there
      EXPECT_FALSE(Ink(card.pixel(x, kStrip))) << face << " at " << x;
    }
  }
}

TEST(ReadableCards, FourColoursGiveEachSuitItsOwnInk) {
  for (const bool large : {false, true}) {
    std::map<int, std::set<QRgb>> inks;  // suit -> inks of its indices
    for (int face = 0; face < 52; ++face) {
      const StripInk ink = InkOf(Face({large, true}, face));
      ASSERT_EQ(ink.saturated.size(), 1u) << face;
      inks[face % 4 + 1].insert(*ink.saturated.begin());
    }
    std::set<QRgb> all;
    for (const auto& [suit, colours] : inks) {
      EXPECT_EQ(colours.size(), 1u) << suit;
      all.insert(colours.begin(), colours.end());
    }
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(*inks[1].begin(), qRgb(0, 0, 0)) << "spades black";
    EXPECT_EQ(*inks[3].begin(), qRgb(255, 0, 0)) << "hearts red";
    EXPECT_GT(qGreen(*inks[2].begin()), qRed(*inks[2].begin()) + 60) << "clubs green";
    EXPECT_GT(qBlue(*inks[4].begin()), qRed(*inks[4].begin()) + 60) << "diamonds blue";
  }
}

TEST(ReadableCards, TheKingFlashKeysOnEachSuitsOwnInk) {
  for (int suit = 1; suit <= 4; ++suit) {
    CardPictures pictures(1.0, 1.0, CardLook{{false, true}, FeltColour::Green, {}});
    const QImage mask =
        pictures.kingMask((13 - 1) * 4 + suit - 1).toImage().convertToFormat(QImage::Format_ARGB32);
    int white = 0;
    for (int y = 0; y < mask.height(); ++y) {
      for (int x = 0; x < mask.width(); ++x) white += mask.pixel(x, y) == qRgb(255, 255, 255);
    }
    EXPECT_GT(white, 200) << "the suit's ink flashes white, suit " << suit;
  }
}

}  // namespace
