/*
 * Serves a deck's cards at the size last asked for, from memory, from the disk cache or from a
 * thread that renders them. card() chooses between these, startDrawing() runs the thread on copies
 * of what it needs, and drawn() receives the result through a queued call, so the loader's fields
 * need no lock. A size asked for during a drawing waits in wanted_ until drawn() picks it up.
 */
#include "table/cards/deck_loader.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <utility>

#include "table/cards/deck_cache.h"

DeckLoader::DeckLoader(DesktopDeck deck, QString cacheDir, QObject* parent)
    : QObject(parent), deck_(std::move(deck)), cacheDir_(std::move(cacheDir)) {}

DeckLoader::~DeckLoader() {
  // Destroying a std::thread that is still joinable terminates the program.
  if (worker_.joinable()) worker_.join();
}

void DeckLoader::settle() {
  if (worker_.joinable()) worker_.join();
  // What the thread handed over while we waited is taken now.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

QImage DeckLoader::card(int card, QSize deviceSize) {
  if (broken_ || card < 0 || card >= kDeckCardCount || deviceSize.isEmpty()) return {};
  // Testing wanted_ as well keeps repeated calls from reading the cache file again while that size
  // is being drawn.
  if (deviceSize != size_ && deviceSize != wanted_) {
    wanted_ = deviceSize;
    const QString file = DeckCacheFile(cacheDir_, deck_.id, deviceSize);
    std::optional<QList<QImage>> kept;
    if (!cacheDir_.isEmpty()) kept = ReadDeckCache(file, deviceSize, StampOf(deck_.svgPath));
    if (kept) {
      cards_ = std::move(*kept);
      size_ = deviceSize;
    } else if (drawing_.isEmpty()) {
      startDrawing(deviceSize);
    }
  }
  return cards_.isEmpty() ? QImage() : cards_[card];
}

void DeckLoader::startDrawing(QSize deviceSize) {
  if (worker_.joinable()) worker_.join();  // it has handed over its cards already
  drawing_ = deviceSize;
  QPointer<DeckLoader> self(this);
  worker_ =
      std::thread([self, deviceSize, path = deck_.svgPath, id = deck_.id, cacheDir = cacheDir_] {
        RenderedDeck result = RenderDeck(path, deviceSize);
        if (result.problem == DeckProblem::None && !cacheDir.isEmpty()) {
          WriteDeckCache(DeckCacheFile(cacheDir, id, deviceSize), deviceSize, StampOf(path),
                         result.cards);
        }
        // Queued to the window's thread; the loader joins this thread before it goes away.
        QMetaObject::invokeMethod(
            self.data(),
            [self, deviceSize, result = std::move(result)]() mutable {
              if (self) self->drawn(deviceSize, std::move(result));
            },
            Qt::QueuedConnection);
      });
}

void DeckLoader::drawn(QSize deviceSize, RenderedDeck result) {
  // Emptied first, since card() below starts a new drawing only when none is marked as running.
  drawing_ = QSize();
  if (result.problem != DeckProblem::None) {
    broken_ = true;
    cards_.clear();
    emit failed(result.problem, result.missingCard);
    return;
  }
  cards_ = std::move(result.cards);
  size_ = deviceSize;
  // The table grew or shrank again while this size was drawn: draw the newest.
  if (wanted_ != size_) {
    const QSize next = wanted_;
    // Without this reset card() would take next for a request already made and load nothing.
    wanted_ = QSize();
    card(0, next);
  }
  emit arrived();
}
