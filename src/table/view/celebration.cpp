/*
 * Animates copies of the cards left on a won table. start() reads the model into a queue of flyers
 * and prepares a transparent image; from then on the timer drives step(), which launches flyers,
 * moves them and stamps their pictures into the image, and paintEvent() copies the image to the
 * widget. The image is not cleared during a run, so the stamps add up to the trail. stop() undoes
 * what start() set up, and is reached from the timer, from input or a resize seen by the event
 * filter, from start() and from the destructor.
 */
#include "table/view/celebration.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "games/won.h"
#include "pictures/pictures.h"
#include "table/view/table_geometry.h"
#include "table/view/table_view.h"

namespace {

constexpr int kTickMs = 16;
constexpr int kLaunchEveryTicks = 10;
constexpr int kLastTick = 8000 / kTickMs;  // eight seconds at most
constexpr int kMostFlyers = 52;
constexpr double kGravity = 0.9;
constexpr double kBounce = 0.75;  // what a bounce keeps of the speed

}  // namespace

Celebration::Celebration(TableView* table) : QWidget(table), table_(table) {
  setObjectName("Celebration");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  table->installEventFilter(this);
  connect(&timer_, &QTimer::timeout, this, &Celebration::step);
}

Celebration::~Celebration() { stop(); }

void Celebration::start(const Model& m) {
  stop();
  waiting_.clear();
  // Seeded from the game number alone, so the same game repeats the same launch speeds; the
  // arithmetic wraps at 32 bits.
  random_ = static_cast<uint32_t>(m.GameNumber) * 2654435761u + 1;
  const ViewTransform& transform = table_->transform();
  card_ = QSizeF(kCardWidth, kCardHeight) * transform.scale();

  // The cards the won table keeps fly off their piles, top cards first, one pile after another.
  const uint64_t cleared = PilesToClear(m);
  std::vector<std::vector<int>> kept;
  for (int p = 1; p <= m.PileCount && p <= kMaxGamePiles; ++p) {
    if ((cleared & (uint64_t{1} << p)) != 0) continue;
    std::vector<int> cards;
    for (int s = std::min(m.Piles[p].Count, kMaxSlots); s >= 1; --s) {
      // Face-up cards only: a Pyramid's stock keeps its secrets.
      const int card = m.Piles[p].Slot[s];
      if (card >= 1 && card <= kMaxCardId && OnTable(m.Sprites[card])) cards.push_back(card);
    }
    if (!cards.empty()) kept.push_back(cards);
  }
  std::vector<Flyer> order;
  // Round 0 takes the top card of the piles in turn, round 1 the next card down, and so on: piles
  // of three and one cards give A1, B1, A2, A3. With fewer than 52 cards it is the round that
  // finds no pile deep enough that ends the loop.
  for (size_t round = 0; order.size() < kMostFlyers; ++round) {
    bool any = false;
    for (const std::vector<int>& pile : kept) {
      if (round >= pile.size() || order.size() >= kMostFlyers) continue;
      any = true;
      const int card = pile[round];
      if (FaceIndexOf(m, card) < 0) continue;
      order.push_back(
          {FaceIndexOf(m, card), transform.drawAt(ViewRect(m.Sprites[card]).topLeft()), {}});
    }
    if (!any) break;
  }
  // Spider keeps nothing on the table: its suits leave from the columns, Kings first.
  if (order.empty()) {
    // At least one column, since the count divides below. With ten columns the eleventh flyer, at
    // order.size() 10, starts from pile 1 again.
    const int columns = std::max(1, std::min(m.PileCount, 10));
    for (int rank = 13; rank >= 1 && order.size() < kMostFlyers; --rank) {
      for (int card = 1; card <= m.CardCount && card <= kMaxCardId; ++card) {
        if (m.Cards[card].Rank != rank || order.size() >= kMostFlyers) continue;
        const PileRule& r = m.PileRules[order.size() % columns + 1];
        order.push_back(
            {FaceIndexOf(m, card), transform.drawAt(QPoint(r.Left, r.Top - kToolBarHeight)), {}});
      }
    }
  }
  // Reversed, so that step() takes the next flyer cheaply off the back.
  waiting_.assign(order.rbegin(), order.rend());

  QWidget* table = parentWidget();
  setGeometry(table->rect());
  const qreal dpr = devicePixelRatioF();
  if (!pictures_ || pictures_->devicePixelRatio() != dpr) {
    pictures_ = std::make_unique<CardPictures>(dpr, transform.scale());
  }
  pictures_->setCardScale(transform.scale());
  // The image has device pixels while painters on it use view coordinates: at a ratio of 2, an 800
  // by 600 view needs 1600 by 1200.
  trail_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
  trail_.setDevicePixelRatio(dpr);
  trail_.fill(Qt::transparent);
  ticks_ = 0;
  flying_.clear();
  // On the application, because this widget takes neither mouse nor focus and would not see the
  // input that must end the run.
  qApp->installEventFilter(this);
  show();
  raise();
  timer_.start(kTickMs);
}

void Celebration::stop() {
  // Makes a call while idle harmless, as from start(), the destructor or the table's filter, which
  // stays installed between runs.
  if (!timer_.isActive() && isHidden()) return;
  timer_.stop();
  qApp->removeEventFilter(this);
  hide();
  waiting_.clear();
  flying_.clear();
  trail_ = QImage();
}

uint32_t Celebration::nextRandom() {
  random_ = random_ * 1664525u + 1013904223u;
  // The low bits of such a generator repeat after a short cycle, so they are dropped before
  // callers take a remainder.
  return random_ >> 8;
}

void Celebration::step() {
  if (++ticks_ > kLastTick || (waiting_.empty() && flying_.empty())) {
    stop();
    return;
  }
  // Launches fall on ticks 1, 11, 21 and so on, 160 ms apart, the first at once.
  if (ticks_ % kLaunchEveryTicks == 1 && !waiting_.empty()) {
    Flyer f = waiting_.back();
    waiting_.pop_back();
    // From 3.0 to 7.9 view pixels a tick to either side, and from 0 to 9.9 upwards. Sideways speed
    // is never zero and never changes, so a flyer is sure to leave the view in the end.
    const double sideways = 3.0 + nextRandom() % 50 / 10.0;
    f.speed = QPointF(nextRandom() % 2 == 0 ? sideways : -sideways, -(nextRandom() % 100) / 10.0);
    flying_.push_back(f);
  }
  const double floor = height() - card_.height();
  QPainter painter(&trail_);
  for (Flyer& f : flying_) {
    f.speed.ry() += kGravity;
    f.at += f.speed;
    // Put back on the floor before turning, so it cannot sink below: landing at 20 a tick, it
    // rises again at 15.
    if (f.at.y() > floor) {
      f.at.setY(floor);
      f.speed.setY(-f.speed.y() * kBounce);
    }
    const QPoint at = f.at.toPoint();
    painter.drawPixmap(at, pictures_->face(f.face));
    update(QRect(at, card_.toSize() + QSize(1, 1)));
  }
  // The sides alone need a test: the floor holds a card from below and gravity brings it back from
  // above.
  std::erase_if(flying_, [this](const Flyer& f) {
    return f.at.x() + card_.width() < 0 || f.at.x() > width();
  });
}

bool Celebration::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
      // Ended, and the click or key goes on to do what it does.
      stop();
      break;
    case QEvent::Resize:
      // The trail has the size of the old view, so a resize ends the run. The application's filter
      // sees other widgets' resizes too, including this one's own when it is shown, and those must
      // not count.
      if (watched == parentWidget()) stop();
      break;
    default:
      break;
  }
  return false;
}

void Celebration::paintEvent(QPaintEvent* event) {
  if (trail_.isNull()) return;
  QPainter painter(this);
  const QRect r = event->rect();
  const qreal dpr = trail_.devicePixelRatio();
  // The source rectangle counts the image's own pixels, hence the ratio; the target is in view
  // coordinates.
  painter.drawImage(r, trail_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}
