// The table: the felt, the placeholders and the card sprites as the model has them, and the
// mouse, which it hands to the card handlers in model coordinates.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "model/model.h"
#include "table/table_snapshot.h"
#include "table/window_screen.h"

class CardPictures;

class TableView : public QWidget {
  Q_OBJECT

 public:
  TableView(Model& m, Pace pace, QWidget* parent = nullptr);
  ~TableView() override;

  // The Screen the engine's handlers animate on.
  Screen& screen() { return screen_; }

  // Repaints, before returning, the part of the table that changed since it was last drawn.
  void repaintChanges();

 signals:
  // A press or a release was handled: the title, the DEAL item or the switches may have changed.
  void tableChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CardPictures& pictures();
  const QPixmap& felt();
  void drawPlaceholder(QPainter& painter, const Placeholder& p);
  void drawSprite(QPainter& painter, const Sprite& s);
  const QPixmap& cardPicture(int face);

  Model& m_;
  WindowScreen screen_;
  TableSnapshot drawn_;
  std::unique_ptr<CardPictures> pictures_;
  QPixmap felt_;  // the felt tile laid over the whole view; redone when the view's size changes
};
