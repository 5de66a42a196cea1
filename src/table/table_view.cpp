/*
 * Draws the table from the Model and turns mouse events into engine calls. The handlers pass
 * points in model coordinates to the engine, then call repaintChanges, which repaints the region
 * that drawn_ reports as changed. Painting goes from felt to placeholders to sprites, so later
 * layers cover earlier ones. Pictures come from a set made for the current device pixel ratio.
 */
#include "table/table_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "engine/mouse.h"
#include "engine/stock.h"
#include "pictures/pictures.h"
#include "table/table_geometry.h"

TableView::TableView(Model& m, Pace pace, QWidget* parent)
    : QWidget(parent), m_(m), screen_(*this, pace) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the felt covers every pixel
}

TableView::~TableView() = default;

void TableView::repaintChanges() {
  const QRegion dirty = drawn_.takeChanges(m_);
  if (!dirty.isEmpty()) repaint(dirty);
}

CardPictures& TableView::pictures() {
  const qreal dpr = devicePixelRatioF();
  // A new ratio replaces the whole set and ends references into the old one, so ask again at each
  // use instead of keeping them.
  if (!pictures_ || pictures_->devicePixelRatio() != dpr) {
    pictures_ = std::make_unique<CardPictures>(dpr);
  }
  return *pictures_;
}

void PaintFelt(QPainter& painter, const QRegion& region, const QPixmap& tile) {
  // The offset ties the pattern to the view's origin, so rectangles painted separately join
  // without a seam: with a tile 64 wide, a rectangle starting at x 100 begins at tile column 36.
  for (const QRect& r : region) painter.drawTiledPixmap(r, tile, r.topLeft());
}

void TableView::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  QPainter painter(this);
  // No full-window copy of the felt: none to build before the first frame or keep in memory.
  PaintFelt(painter, region, pictures().felt());

  for (const Placeholder& p : m_.Placeholders) {
    if (p.Visible && region.intersects(ViewRect(p))) drawPlaceholder(painter, p);
  }

  std::array<const Sprite*, kSpriteCount> order;
  int n = 0;
  for (const Sprite& s : m_.Sprites) {
    if (OnTable(s) && region.intersects(ViewRect(s))) order[n++] = &s;
  }
  // The uppermost sprite is painted last, in keeping with CardUnder, which picks the highest
  // Stack. Only the first n entries are set.
  std::sort(order.begin(), order.begin() + n,
            [](const Sprite* a, const Sprite* b) { return a->Stack < b->Stack; });
  for (int i = 0; i < n; ++i) drawSprite(painter, *order[i]);
}

void TableView::drawPlaceholder(QPainter& painter, const Placeholder& p) {
  const QRect panel = ViewRect(p);
  const QColor ground = palette().color(QPalette::Window);
  painter.fillRect(panel, ground);
  painter.setPen(palette().color(QPalette::Dark));
  // A one-pixel outline covers one pixel more than its rectangle each way, so 73 by 98 frames the
  // 74 by 99 panel.
  painter.drawRect(panel.adjusted(0, 0, -1, -1));
  const QRect inside(panel.x() + kPlaceholderBorder, panel.y() + kPlaceholderBorder,
                     kPlaceholderPictureWidth, kPlaceholderPictureHeight);
  switch (p.Shows) {
    case PlaceholderPicture::Empty:
      break;
    case PlaceholderPicture::Outline:
      painter.setPen(Qt::black);
      painter.drawRect(inside.adjusted(0, 0, -1, -1));
      break;
    case PlaceholderPicture::FoundationMarker:
    case PlaceholderPicture::NoEntry: {
      // The picture is card-sized; the placeholder shows the part that fits inside its border.
      const QPixmap& picture = p.Shows == PlaceholderPicture::FoundationMarker
                                   ? pictures().foundationMarker()
                                   : pictures().noEntry();
      // The source rectangle counts device pixels: at ratio 2 the 70 by 95 area takes 140 by 190
      // of the picture.
      const qreal dpr = picture.devicePixelRatio();
      painter.drawPixmap(inside, picture,
                         QRectF(0, 0, inside.width() * dpr, inside.height() * dpr));
      break;
    }
  }
}

const QPixmap& TableView::cardPicture(int face) {
  return face < 0 ? pictures().back() : pictures().face(face);
}

void TableView::drawSprite(QPainter& painter, const Sprite& s) {
  const QPoint at = ViewRect(s).topLeft();
  switch (s.Shows) {
    case Picture::Face:
      painter.drawPixmap(at, cardPicture(FaceIndexOf(m_, s.FaceCard)));
      break;
    case Picture::Back:
      painter.drawPixmap(at, pictures().back());
      break;
    case Picture::KingMask: {
      const int face = FaceIndexOf(m_, s.FaceCard);
      painter.drawPixmap(at, face < 0 ? pictures().back() : pictures().kingMask(face));
      break;
    }
    case Picture::Run:
      for (const RunLayer& layer : s.Run) {
        const int face = layer.Back ? -1 : FaceIndexOf(m_, layer.Card);
        painter.drawPixmap(at + QPoint(0, layer.Y), cardPicture(face));
      }
      break;
  }
}

void TableView::mousePressEvent(QMouseEvent* event) {
  const bool right = event->button() == Qt::RightButton;
  if (!right && event->button() != Qt::LeftButton) return;
  const Point at = ModelPoint(event->position().toPoint());
  // A drag whose release never reached the window (the button came up while another window
  // held the mouse) is finished first, so no run stays lifted with its cards parked.
  if (m_.DragCard != 0 && event->buttons() == event->button()) CardMouseUp(m_, screen_);
  // The hit test comes after that release, so it sees the cards where the finished drag leaves
  // them. With left still held and right pressed, buttons() holds two and the drag goes on.
  const int card = CardUnder(m_, at);
  if (card != 0) {
    const Sprite& s = m_.Sprites[card];
    // The grab offset is taken from the sprite's corner: a press at 110, 220 on a sprite at 100,
    // 200 gives 10, 20.
    CardMouseDown(m_, screen_, card, right, Point{at.X - s.Left, at.Y - s.Top}, at);
  } else if (right) {
    CardMouseDown(m_, screen_, 0, true, Point{}, at);  // the peek over bare felt shows card 1
  } else {
    const int placeholder = PlaceholderUnder(m_, at);
    if (placeholder >= 0) EmptyStockMouseDown(m_, screen_, placeholder);
  }
  repaintChanges();
  emit tableChanged();
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
  // The height includes the tool bar because model coordinates start above the view. A move
  // repaints but emits no tableChanged, unlike a press or release.
  CardMouseMove(m_, screen_, (event->buttons() & Qt::LeftButton) != 0,
                ModelPoint(event->position().toPoint()), width(), height() + kToolBarHeight);
  repaintChanges();
}

void TableView::mouseReleaseEvent(QMouseEvent*) {
  CardMouseUp(m_, screen_);
  repaintChanges();
  emit tableChanged();
}
