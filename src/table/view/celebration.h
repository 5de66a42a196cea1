// A short celebration of a win over the table: copies of the cards the game kept jump off
// their piles one after another and bounce along the bottom, leaving a trail, until they are
// gone or a few seconds have passed. Any click or key ends it at once and goes on to do what
// it does; the table underneath, the model and the saved table are never touched.
#pragma once

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "model/model.h"

class CardPictures;
class TableView;

class Celebration : public QWidget {
  Q_OBJECT

 public:
  // Lies over `table`, its parent, and lets every mouse event through to it; the cards fly at
  // the size and from the places the table draws them.
  explicit Celebration(TableView* table);
  ~Celebration() override;

  // Starts over with the cards the won table m shows; m is read now and never again.
  void start(const Model& m);
  void stop();
  bool isRunning() const { return timer_.isActive(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Flyer {
    int face = 0;  // FaceIndex of the picture
    QPointF at;    // top left, in the table view's coordinates
    QPointF speed;
  };

  void step();
  uint32_t nextRandom();

  std::vector<Flyer> waiting_;  // last to fly first
  std::vector<Flyer> flying_;
  QTimer timer_;
  QImage trail_;
  std::unique_ptr<CardPictures> pictures_;
  TableView* table_;
  QSizeF card_;  // a card's size in the view
  int ticks_ = 0;
  uint32_t random_ = 1;
};
