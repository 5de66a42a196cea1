// The chosen desktop deck's cards at the size the table asks for: from memory, else from the
// disk cache at once (a start shows the deck at its first frame), else drawn by a thread of its
// own while the table shows what it has, and kept on disk for the next time.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>
#include <thread>

#include "table/cards/deck_render.h"
#include "table/cards/desktop_decks.h"

class DeckLoader : public QObject {
  Q_OBJECT

 public:
  DeckLoader(DesktopDeck deck, QString cacheDir, QObject* parent = nullptr);
  ~DeckLoader() override;  // waits for a drawing under way (a deck takes well under a second)

  const DesktopDeck& deck() const { return deck_; }

  // Card 0..52 at deviceSize. Cards of another size while that size is being drawn (the caller
  // scales them), a null image when there are none yet or the deck cannot be shown.
  QImage card(int card, QSize deviceSize);

  // Draws no more: waits for a drawing under way. For tests, which look at the result at once.
  void settle();

 signals:
  // Cards of a new size are ready: the table should be drawn again.
  void arrived();
  // The deck cannot be shown (its file is missing, unreadable or lacks a card).
  void failed(DeckProblem problem, const QString& missingCard);

 private:
  void startDrawing(QSize deviceSize);
  void drawn(QSize deviceSize, RenderedDeck result);

  DesktopDeck deck_;
  QString cacheDir_;
  QSize size_;  // of cards_
  QList<QImage> cards_;
  QSize drawing_;  // the size the thread draws; empty when none
  QSize wanted_;   // the size asked for last
  bool broken_ = false;
  std::thread worker_;
};
