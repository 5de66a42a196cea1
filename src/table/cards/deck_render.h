// A desktop deck's cards drawn from its SVG at one device size, fitted into the game's card box.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class QSvgRenderer;

// 52 faces in FaceIndex order ((rank - 1) * 4 + suit - 1), then the back.
constexpr int kDeckCardCount = 53;

// Why a deck cannot be shown; the window words it for the player.
enum class DeckProblem { None, Unreadable, MissingCard };

struct RenderedDeck {
  QList<QImage> cards;  // kDeckCardCount images of the device size, or none after a problem
  DeckProblem problem = DeckProblem::None;
  QString missingCard;  // the element looked for in vain, for MissingCard
};

// The deck's element names of its 53 cards, read from the file: decks name a card
// "<rank>_<suit>" or "<suit>_<rank>", with ranks 1..10, jack, queen, king and suits club,
// diamond, heart, spade, and the back "back". Empty, with `missing` set, when one is not there.
QStringList CardElements(const QSvgRenderer& svg, QString* missing);

// Every card of the deck at `deviceSize`, each fitted into the box centred with the deck's own
// proportions kept, transparent around. Safe to call off the window's thread.
RenderedDeck RenderDeck(const QString& svgPath, QSize deviceSize);

// One card of the deck, for a preview (a null image when the deck cannot give it).
QImage RenderDeckCard(const QString& svgPath, int card, QSize deviceSize);
