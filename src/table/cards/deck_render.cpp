/*
 * Turns a deck's SVG file into card images of one size. CardElements() first settles which element
 * name the file uses for each card, so an incomplete deck is refused before anything is painted.
 * Each name is then painted into a transparent image of its own, for the whole deck in
 * RenderDeck() or for a single card in RenderDeckCard().
 */
#include "table/cards/deck_render.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>

namespace {

// FaceIndex order has the suits spades, clubs, hearts, diamonds.
constexpr std::array<const char*, 4> kSuitWords = {"spade", "club", "heart", "diamond"};

// The ace has no word here: rank 1 gives "1", as 10 gives "10".
QString RankWord(int rank) {
  switch (rank) {
    case 11:
      return "jack";
    case 12:
      return "queen";
    case 13:
      return "king";
    default:
      return QString::number(rank);
  }
}

// The element's rectangle as the document lays it out, its parents' transforms included.
QRectF ElementRect(const QSvgRenderer& svg, const QString& id) {
  return svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
}

// The element fitted into the image, centred, its proportions kept.
void DrawFitted(QSvgRenderer& svg, const QString& id, QImage& image) {
  const QRectF element = ElementRect(svg, id);
  const QSizeF box = image.size();
  QSizeF size = element.size();
  // An element without area has no proportions to keep, so its card stays transparent.
  if (size.isEmpty()) return;
  // An element of 200 x 300 in a box of 100 x 120 becomes 80 x 120, and its target starts at x =
  // (100 - 80) / 2 = 10, y = 0.
  size.scale(box, Qt::KeepAspectRatio);
  const QRectF target((box.width() - size.width()) / 2, (box.height() - size.height()) / 2,
                      size.width(), size.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  svg.render(&p, id, target);
}

QImage BlankCard(QSize deviceSize) {
  QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, which would show around the fitted element.
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QStringList CardElements(const QSvgRenderer& svg, QString* missing) {
  QStringList names;
  for (int face = 0; face < 52; ++face) {
    // Face 0 is "1_spade"; face 51 has rank 51 / 4 + 1 = 13 and suit 51 % 4 = 3, so
    // "king_diamond".
    const QString rank = RankWord(face / 4 + 1);
    const QString suit = kSuitWords[static_cast<size_t>(face % 4)];
    const QString rankFirst = rank + "_" + suit;
    const QString suitFirst = suit + "_" + rank;
    if (svg.elementExists(rankFirst)) {
      names << rankFirst;
    } else if (svg.elementExists(suitFirst)) {
      names << suitFirst;
    } else {
      // Both spellings were tried, but only the rank-first one is reported.
      if (missing) *missing = rankFirst;
      return {};
    }
  }
  if (!svg.elementExists("back")) {
    if (missing) *missing = "back";
    return {};
  }
  names << "back";
  return names;
}

RenderedDeck RenderDeck(const QString& svgPath, QSize deviceSize) {
  RenderedDeck out;
  QSvgRenderer svg(svgPath);
  if (!svg.isValid() || deviceSize.isEmpty()) {
    out.problem = DeckProblem::Unreadable;
    return out;
  }
  const QStringList names = CardElements(svg, &out.missingCard);
  if (names.isEmpty()) {
    out.problem = DeckProblem::MissingCard;
    return out;
  }
  out.cards.reserve(kDeckCardCount);
  for (const QString& name : names) {
    QImage card = BlankCard(deviceSize);
    DrawFitted(svg, name, card);
    out.cards.append(std::move(card));
  }
  return out;
}

QImage RenderDeckCard(const QString& svgPath, int card, QSize deviceSize) {
  QSvgRenderer svg(svgPath);
  if (!svg.isValid() || card < 0 || card >= kDeckCardCount) return {};
  const QStringList names = CardElements(svg, nullptr);
  if (names.isEmpty()) return {};
  QImage image = BlankCard(deviceSize);
  DrawFitted(svg, names[card], image);
  return image;
}
