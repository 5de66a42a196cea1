#include "table/view/table_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "engine/mouse.h"
#include "engine/stock.h"
#include "pictures/pictures.h"
#include "table/view/device_frame.h"
#include "table/view/table_accessible.h"
#include "table/view/table_announcer.h"
#include "table/view/table_geometry.h"
#include "table/view/touch_input.h"

TableView::TableView(Model& m, Pace pace, QWidget* parent)
    : QWidget(parent), m_(m), screen_(*this, pace) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the felt covers every pixel
  setFocusPolicy(Qt::StrongFocus);        // the keyboard plays on the table
  new TouchInput(this);
  InstallTableAccessible();
  announcer_ = new TableAnnouncer(*this, m_);
  connect(this, &TableView::tableChanged, announcer_, &TableAnnouncer::tableChanged);
  connect(this, &TableView::cursorChanged, announcer_, [this] {
    announcer_->cursorAt(cursor_.Shown ? cursor_.Pile : 0, cursor_.Slot);
    announcer_->tableChanged();
  });
}

TableView::~TableView() = default;

namespace {

// The table just as a deal left it: every card shown, no move made, none held.
bool AsDealt(const Model& m) {
  if (m.HistoryTop != 0 || m.HistoryEnd != 0 || m.MoveCount != 0 || m.DragCard != 0) return false;
  if (m.CardCount <= 0 || m.CardCount > kMaxCardId) return false;
  for (int k = 1; k <= m.CardCount; ++k) {
    if (!m.Sprites[k].Visible) return false;
  }
  return true;
}

}  // namespace

int TableView::heldRunTarget() const {
  // A run held by the mouse goes where a release over its place would put it; one held by the
  // keyboard or click to move goes onto the pile the cursor is on, when the cursor shows.
  if (!runHeld()) return HeldRunTarget(m_);
  return cursor_.Shown ? HeldRunTargetOn(m_, cursor_.Pile) : 0;
}

void TableView::repaintChanges() {
  if (fitFreshDeal()) {
    drawn_.takeChanges(m_);
    highlight_.mark(m_, heldRunTarget());
    followCursor();
    repaint();
    return;
  }
  const QRegion dirty = drawn_.takeChanges(m_) + highlight_.mark(m_, heldRunTarget());
  const QRegion outlines = followCursor();
  if (dirty.isEmpty() && outlines.isEmpty()) return;
  if (transform_.identity()) {
    repaint(dirty + outlines);
    return;
  }
  QRegion shown = outlines;
  for (const QRect& r : dirty) shown += transform_.cover(r);
  repaint(shown);
}

bool TableView::fitFreshDeal() {
  // Once per deal, at its first frame: animations that follow (a hint, a flash) never refit.
  const bool dealt = AsDealt(m_);
  const GameId now{m_.GameKind, m_.GameVariant, m_.GameNumber};
  const bool fresh = dealt && (!wasDealt_ || !(now == fitted_));
  wasDealt_ = dealt;
  if (size_ != ViewSize::FitToWindow || !fresh) return false;
  fitted_ = now;
  area_ = LayoutArea(m_);
  const ViewTransform before = transform_;
  applySize();
  return !(transform_.fit() == before.fit());
}

void TableView::setViewSize(ViewSize size) {
  size_ = size;
  if (m_.DragCard != 0) {
    sizePending_ = true;
    return;
  }
  area_ = LayoutArea(m_);
  applySize();
}

void TableView::applySize() {
  sizePending_ = false;
  const ViewFit fit =
      size_ == ViewSize::FitToWindow ? FitArea(area_, width(), height()) : ViewFit{};
  const ViewTransform next(fit, devicePixelRatioF());
  if (next.fit() == transform_.fit() && next.devicePixelRatio() == transform_.devicePixelRatio()) {
    return;
  }
  transform_ = next;
  update();
}

void TableView::tableSettled() {
  announcer_->tableChanged();  // undo, redo and the menu's commands change the table too
  if (m_.DragCard != 0) return;
  const GameId now{m_.GameKind, m_.GameVariant, m_.GameNumber};
  if (size_ == ViewSize::FitToWindow && !(now == fitted_)) {
    fitted_ = now;
    area_ = LayoutArea(m_);
    applySize();
    return;
  }
  if (sizePending_) {
    area_ = LayoutArea(m_);
    applySize();
    return;
  }
  if (size_ != ViewSize::FitToWindow) return;
  const Point end = transform_.visibleModelEnd(size());
  const Point start = transform_.modelPoint(QPointF(0, 0));
  const TableArea shown{start.X, start.Y, end.X, end.Y};
  const TableArea cards = SpritesArea(m_);
  if (!shown.Contains(cards)) {
    area_.Add(cards);
    applySize();
  }
}

void TableView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (size_ != ViewSize::FitToWindow) return;
  if (m_.DragCard != 0) {
    sizePending_ = true;  // the scale never changes under a held card
    return;
  }
  area_ = LayoutArea(m_);
  applySize();
}

CardPictures& TableView::pictures() {
  const qreal dpr = devicePixelRatioF();
  if (dpr != transform_.devicePixelRatio()) transform_ = ViewTransform(transform_.fit(), dpr);
  if (!pictures_ || pictures_->devicePixelRatio() != dpr) {
    pictures_ = std::make_unique<CardPictures>(dpr, transform_.scale(), look_);
  }
  pictures_->setCardScale(transform_.scale());
  return *pictures_;
}

void TableView::setCardLook(CardLook look) {
  look_ = std::move(look);
  pictures_.reset();
  update();
}

void PaintFelt(QPainter& painter, const QRegion& region, const QPixmap& tile) {
  for (const QRect& r : region) painter.drawTiledPixmap(r, tile, r.topLeft());
}

void TableView::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  QPainter painter(this);
  // No full-window copy of the felt: none to build before the first frame or keep in memory.
  PaintFelt(painter, region, pictures().felt());

  for (const Placeholder& p : m_.Placeholders) {
    if (p.Visible && region.intersects(transform_.cover(ViewRect(p)))) drawPlaceholder(painter, p);
  }

  std::array<const Sprite*, kSpriteCount> order;
  int n = 0;
  for (const Sprite& s : m_.Sprites) {
    if (OnTable(s) && region.intersects(transform_.cover(ViewRect(s)))) order[n++] = &s;
  }
  std::sort(order.begin(), order.begin() + n,
            [](const Sprite* a, const Sprite* b) { return a->Stack < b->Stack; });
  // The drop mark lies over the table but under the held run.
  const Sprite* held =
      m_.DragCard > 0 && m_.DragCard <= kMaxCardId ? &m_.Sprites[m_.DragCard] : nullptr;
  bool marked = false;
  for (int i = 0; i < n; ++i) {
    if (order[i] == held && !marked) {
      highlight_.paint(painter, transform_);
      marked = true;
    }
    drawSprite(painter, *order[i]);
  }
  if (!marked) highlight_.paint(painter, transform_);
  paintOutlines(painter, region);
}

// Drawn on the device grid: the panel, its border and its picture keep whole device pixels at any
// scale, one pixel wide at the game's own size.
void TableView::drawPlaceholder(QPainter& painter, const Placeholder& p) {
  const qreal dpr = transform_.devicePixelRatio();
  const QRect panel = transform_.deviceRect(ViewRect(p));
  auto view = [dpr](const QRect& d) {
    return QRectF(d.x() / dpr, d.y() / dpr, d.width() / dpr, d.height() / dpr);
  };
  painter.fillRect(view(panel), palette().color(QPalette::Window));
  const int line = std::max(1, transform_.deviceLength(1));
  FrameDeviceRect(painter, panel, line, palette().color(QPalette::Dark), dpr);
  const int border = transform_.deviceLength(kPlaceholderBorder);
  const QRect inside(panel.x() + border, panel.y() + border,
                     transform_.deviceLength(kPlaceholderPictureWidth),
                     transform_.deviceLength(kPlaceholderPictureHeight));
  switch (p.Shows) {
    case PlaceholderPicture::Empty:
      break;
    case PlaceholderPicture::Outline:
      FrameDeviceRect(painter, inside, line, Qt::black, dpr);
      break;
    case PlaceholderPicture::FoundationMarker:
    case PlaceholderPicture::NoEntry: {
      // The picture is card-sized; the placeholder shows the part that fits inside its border.
      const QPixmap& picture = p.Shows == PlaceholderPicture::FoundationMarker
                                   ? pictures().foundationMarker()
                                   : pictures().noEntry();
      painter.drawPixmap(view(inside), picture, QRectF(0, 0, inside.width(), inside.height()));
      break;
    }
  }
}

const QPixmap& TableView::cardPicture(int face) {
  return face < 0 ? pictures().back() : pictures().face(face);
}

void TableView::drawSprite(QPainter& painter, const Sprite& s) {
  // Each card on its own place of the device grid, a run's layers too, so a lifted card lies
  // exactly where it lay in its pile.
  const QPoint at = ViewRect(s).topLeft();
  const QPointF place = transform_.drawAt(at);
  switch (s.Shows) {
    case Picture::Face:
      painter.drawPixmap(place, cardPicture(FaceIndexOf(m_, s.FaceCard)));
      break;
    case Picture::Back:
      painter.drawPixmap(place, pictures().back());
      break;
    case Picture::KingMask: {
      const int face = FaceIndexOf(m_, s.FaceCard);
      painter.drawPixmap(place, face < 0 ? pictures().back() : pictures().kingMask(face));
      break;
    }
    case Picture::Run:
      for (const RunLayer& layer : s.Run) {
        const int face = layer.Back ? -1 : FaceIndexOf(m_, layer.Card);
        painter.drawPixmap(transform_.drawAt(at + QPoint(0, layer.Y)), cardPicture(face));
      }
      break;
  }
}

void TableView::mousePressEvent(QMouseEvent* event) {
  const bool right = event->button() == Qt::RightButton;
  if (!right && event->button() != Qt::LeftButton) return;
  if (putDownPicked(event)) {
    repaintChanges();
    emit tableChanged();
    return;
  }
  // A run the keyboard holds goes back before the mouse takes over.
  if (runHeld()) PutBackRun(m_);
  if (!right) buttonDown_ = true;
  Point at = transform_.modelPoint(event->position());
  // A drag whose release never reached the window (the button came up while another window
  // held the mouse) is finished first, so no run stays lifted with its cards parked.
  if (m_.DragCard != 0 && event->buttons() == event->button()) CardMouseUp(m_, screen_);
  const int card = CardDrawnAt(m_, transform_, event->position());
  if (card != 0) {
    const Sprite& s = m_.Sprites[card];
    // The point lies on the card as drawn; in model pixels it is held to the card's rectangle.
    at.X = std::clamp(at.X, s.Left, s.Left + s.Width - 1);
    at.Y = std::clamp(at.Y, s.Top, s.Top + s.Height - 1);
    CardMouseDown(m_, screen_, card, right, Point{at.X - s.Left, at.Y - s.Top}, at);
    picked_ = clickToMove_ && !right && m_.DragCard > 0;
  } else if (right) {
    CardMouseDown(m_, screen_, 0, true, Point{}, at);  // the peek over bare felt shows card 1
  } else {
    const int placeholder = PlaceholderDrawnAt(m_, transform_, event->position());
    if (placeholder >= 0) EmptyStockMouseDown(m_, screen_, placeholder);
  }
  repaintChanges();
  emit tableChanged();
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
  if (picked_) return;  // a run picked up by a click waits for the next click
  // The lifted card stays within the visible table (its right and bottom edges in the model).
  const Point end = transform_.visibleModelEnd(size());
  CardMouseMove(m_, screen_, (event->buttons() & Qt::LeftButton) != 0,
                transform_.modelPoint(event->position()), end.X, end.Y);
  repaintChanges();
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) buttonDown_ = false;
  if (picked_) {
    repaintChanges();  // now drawn as held
    return;
  }
  CardMouseUp(m_, screen_);
  repaintChanges();
  emit tableChanged();
}
