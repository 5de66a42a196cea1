/*
 * Presents the table to screen readers as a list with one item for each pile in play.
 * TableAccessible makes an item when it is first asked for and keeps its id, while Qt's
 * accessibility cache holds the object. The items store no more than the view and a pile number;
 * names, places and states are read from the view when asked, so they follow the game. Names and
 * focus come from the view's announcer, which in turn uses placeItem() to send its events.
 */
#include "table/view/table_accessible.h"

#include <QPointer>
#include <QWindow>

#include "engine/piles.h"
#include "engine/place_facts.h"
#include "table/view/drop_highlight.h"
#include "table/view/table_announcer.h"
#include "table/view/table_view.h"

namespace {

// One place of the table: a pile, named for its top card (or the cursor's card) and where it
// lies. It has no object of its own; it asks the view.
class PlaceAccessible : public QAccessibleInterface {
 public:
  PlaceAccessible(TableView* view, int pile) : view_(view), pile_(pile) {}

  // Asked anew each time: a client may hold an item after the view is gone, when the QPointer
  // reads null, or after its pile has stopped being a place.
  bool isValid() const override {
    return view_ != nullptr && PlaceOf(view_->model(), pile_).Kind != PlaceKind::None;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ != nullptr ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    // From the announcer and not from PlaceName(), so that a reader asking for the name gets the
    // same words as were just announced.
    return view_->announcer().nameOf(pile_);
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    // Reuses the drop mark's rectangle, so an item covers its top card, or an empty pile's first
    // place, with the frame's margin. The result is in screen coordinates, as childAt() needs.
    const QRect shown = view_->transform().cover(DropMarkRect(view_->model(), pile_));
    return QRect(view_->mapToGlobal(shown.topLeft()), shown.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    // The announcer remembers a pile even while the view lacks the keyboard focus, so both are
    // tested.
    s.focused = view_->hasFocus() && view_->announcer().focusPile() == pile_;
    return s;
  }

 private:
  QPointer<TableView> view_;
  int pile_;
};

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
  // For objects of other classes the null answer lets Qt go on to its other factories.
  if (auto* view = qobject_cast<TableView*>(object)) return new TableAccessible(view);
  return nullptr;
}

}  // namespace

void InstallTableAccessible() {
  // The static's initializer runs once, so repeated calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(TableFactory);
    return true;
  }();
  (void)installed;
}

TableAccessible::TableAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::List) {}

TableAccessible::~TableAccessible() {
  // The items were registered by hand and do not go with this object; deleting by id also takes
  // them out of Qt's cache.
  for (const auto& [pile, id] : items_) QAccessible::deleteAccessibleInterface(id);
}

TableView* TableAccessible::view() const { return static_cast<TableView*>(widget()); }

std::vector<int> TableAccessible::places() const {
  const Model& m = view()->model();
  std::vector<int> piles;
  for (int p = 1; p <= GamePiles(m); ++p) piles.push_back(p);
  // Last, so that pile p keeps index p - 1 whether or not the reserve is there.
  if (PlaceOf(m, kReservePile).Kind != PlaceKind::None) piles.push_back(kReservePile);
  return piles;
}

int TableAccessible::childCount() const { return static_cast<int>(places().size()); }

// Answers the same object for a pile each time, which indexOfChild() relies on when it compares
// pointers. An item whose pile is no longer a place stays registered but is not handed out.
QAccessibleInterface* TableAccessible::placeItem(int pile) const {
  if (PlaceOf(view()->model(), pile).Kind == PlaceKind::None) return nullptr;
  auto found = items_.find(pile);
  if (found == items_.end()) {
    auto* item = new PlaceAccessible(view(), pile);
    found = items_.emplace(pile, QAccessible::registerAccessibleInterface(item)).first;
  }
  return QAccessible::accessibleInterface(found->second);
}

QAccessibleInterface* TableAccessible::child(int index) const {
  const std::vector<int> piles = places();
  if (index < 0 || index >= static_cast<int>(piles.size())) return nullptr;
  return placeItem(piles[static_cast<size_t>(index)]);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* item) const {
  const std::vector<int> piles = places();
  for (size_t i = 0; i < piles.size(); ++i) {
    // Looks without creating: an item never handed out cannot be the one asked about.
    auto found = items_.find(piles[i]);
    if (found != items_.end() && QAccessible::accessibleInterface(found->second) == item) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QAccessibleInterface* TableAccessible::focusChild() const {
  const int pile = view()->announcer().focusPile();
  return pile != 0 ? placeItem(pile) : nullptr;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
  // Where rectangles overlap, the first pile in order wins.
  for (int pile : places()) {
    QAccessibleInterface* item = placeItem(pile);
    if (item != nullptr && item->rect().contains(x, y)) return item;
  }
  return nullptr;
}
