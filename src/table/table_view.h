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
class QPainter;
class QRegion;

// Lays the felt tile over the region, aligned to the painter's origin, so a repaint of any part
// joins what was painted before without a seam.
void PaintFelt(QPainter& painter, const QRegion& region, const QPixmap& tile);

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
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CardPictures& pictures();
  void drawPlaceholder(QPainter& painter, const Placeholder& p);
  void drawSprite(QPainter& painter, const Sprite& s);
  const QPixmap& cardPicture(int face);

  Model& m_;
  WindowScreen screen_;
  TableSnapshot drawn_;
  std::unique_ptr<CardPictures> pictures_;
};
