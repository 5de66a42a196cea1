// Desktop decks' cards kept on disk once rendered, one file per deck and device card size (card
// size times device pixel ratio), so the next start shows them at its first frame without
// drawing the SVG again: $XDG_CACHE_HOME/ziduzezov/, else ~/.cache/ziduzezov/.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

// The cache folder; empty when no home is known.
QString DeckCacheDir();

// The file of a deck at a size, inside cacheDir whatever the deck's id holds: the id's plain
// letters and digits for the reader, and a hash of the whole id that keeps ids apart.
QString DeckCacheFile(const QString& cacheDir, const QString& deckId, QSize deviceSize);

// What the cards were drawn from: an updated deck file is drawn again.
struct DeckStamp {
  qint64 bytes = 0;
  qint64 modifiedMs = 0;
  bool operator==(const DeckStamp&) const = default;
};
DeckStamp StampOf(const QString& svgPath);

// The cards kept in the file, or nothing when it is missing, of another size or stamp, cut
// short or damaged (its checksum disagrees).
std::optional<QList<QImage>> ReadDeckCache(const QString& file, QSize deviceSize,
                                           const DeckStamp& stamp);

// Keeps the cards (all of deviceSize) in the file, written whole under a temporary name first.
bool WriteDeckCache(const QString& file, QSize deviceSize, const DeckStamp& stamp,
                    const QList<QImage>& cards);
