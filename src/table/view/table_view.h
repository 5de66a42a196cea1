// The table: the felt, the placeholders and the card sprites as the model has them, and the
// mouse, which it hands to the card handlers in model coordinates. The game's layout is shown
// through one transform: fitted to the view, or at the game's own size.
#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "engine/table_cursor.h"
#include "engine/table_extent.h"
#include "model/model.h"
#include "pictures/pictures.h"
#include "table/view/drop_highlight.h"
#include "table/view/table_snapshot.h"
#include "table/view/view_transform.h"
#include "table/view/window_screen.h"

class CardPictures;
class TableAnnouncer;
class QPainter;
class QRegion;

// Lays the felt tile over the region, aligned to the painter's origin, so a repaint of any part
// joins what was painted before without a seam.
void PaintFelt(QPainter& painter, const QRegion& region, const QPixmap& tile);

enum class ViewSize {
  FitToWindow,  // the largest scale at which the whole game fits the view
  ActualSize,   // the game's own 1:1 layout at the top left
};

class TableView : public QWidget {
  Q_OBJECT

 public:
  TableView(Model& m, Pace pace, QWidget* parent = nullptr);
  ~TableView() override;

  const Model& model() const { return m_; }
  // What a screen reader is told of the table.
  TableAnnouncer& announcer() const { return *announcer_; }

  // The Screen the engine's handlers animate on.
  Screen& screen() { return screen_; }

  // Repaints, before returning, the part of the table that changed since it was last drawn.
  void repaintChanges();

  // How the game is sized; a change waits while a card is held. A new view starts at ActualSize.
  void setViewSize(ViewSize size);
  ViewSize viewSize() const { return size_; }
  const ViewTransform& transform() const { return transform_; }

  // The cards' and the felt's look; the whole table is drawn again with it.
  void setCardLook(CardLook look);

  // The table is at rest: a new game or a resize that waited is fitted now, and where a column
  // has grown past the view the scale steps down so the whole table shows again.
  void tableSettled();

  // The keyboard's cursor: hidden until the first arrow key, Space, Return or F.
  const TableCursor& cursor() const { return cursor_; }
  // Puts the cursor there (settled on what the table holds) and repaints its outline.
  void placeCursor(const TableCursor& to);
  // Whether a lifted run is held by the keyboard or by click to move (not by a held button).
  bool runHeld() const;

  // Click to move: a click picks a run up and a second click puts it down. Off: drag only.
  void setClickToMove(bool on);
  bool clickToMove() const { return clickToMove_; }

  // The pile marked as the one that would take the held run now (0: none).
  int dropHighlight() const { return highlight_.pile(); }

 signals:
  // A press or a release was handled: the title, the DEAL item or the switches may have changed.
  void tableChanged();
  // The cursor moved, appeared or went, or a run was lifted or let go by the keyboard or by
  // click to move.
  void cursorChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CardPictures& pictures();
  void drawPlaceholder(QPainter& painter, const Placeholder& p);
  void drawSprite(QPainter& painter, const Sprite& s);
  const QPixmap& cardPicture(int face);
  // Fits area_ to the view now (or the 1:1 layout at ActualSize); repaints the whole view when
  // the transform changed.
  void applySize();
  // The pile that would take the held run if it were let go now (0: none).
  int heldRunTarget() const;
  // A fresh deal shown at once at its own fit, before its first frame.
  bool fitFreshDeal();
  // The cursor kept on what the table holds now, its outline and the held run's repainted where
  // they moved, and cursorChanged sent when either changed.
  QRegion followCursor();
  // Click to move: a press while a run is picked up puts it down; true when the press was one.
  bool putDownPicked(QMouseEvent* event);
  // The outlines as last drawn, in view pixels (empty: none).
  QRegion cursorOutline() const;
  QRegion heldOutline() const;
  void paintOutlines(QPainter& painter, const QRegion& region);

  Model& m_;
  WindowScreen screen_;
  TableSnapshot drawn_;
  DropHighlight highlight_;
  TableAnnouncer* announcer_;
  std::unique_ptr<CardPictures> pictures_;
  CardLook look_;
  ViewSize size_ = ViewSize::ActualSize;
  ViewTransform transform_;
  TableArea area_;  // what the fit makes room for
  bool sizePending_ = false;
  bool wasDealt_ = false;  // the last frame showed the table as a deal left it
  TableCursor cursor_;
  TableCursor told_;     // the cursor as cursorChanged last told of it
  QRegion cursorDrawn_;  // where the outlines were last drawn
  QRegion heldDrawn_;
  bool heldSeen_ = false;    // whether a held run was last told of by cursorChanged
  bool buttonDown_ = false;  // the left button is down: a run lifted now follows the mouse
  bool clickToMove_ = false;
  bool picked_ = false;  // click to move has a run picked up
  struct GameId {
    int32_t Kind = 0, Variant = 0, Number = 0;
    bool operator==(const GameId&) const = default;
  } fitted_, cursorGame_;  // the game the cursor was shown on
};
