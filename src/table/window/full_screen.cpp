/*
 * Adds the full-screen item to the View menu, creating that menu if needed, and keeps its check
 * true to the window: an event filter follows state changes, and the click handler sets the check
 * again after acting or refusing.
 */
#include "table/window/full_screen.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Keeps the item's check equal to the window's full-screen state, also when the window manager
// changes it.
class FullScreenCheck : public QObject {
 public:
  FullScreenCheck(QMainWindow* window, QAction* item) : QObject(item), item_(item) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      item_->setChecked(static_cast<QWidget*>(watched)->isFullScreen());
    }
    // The event is only watched; returning true would keep it from the window.
    return false;
  }

 private:
  QAction* item_;
};

}  // namespace

QMenu* ViewMenu(QMenuBar* bar) {
  if (auto* view = bar->findChild<QMenu*>("View1")) return view;
  auto* view = new QMenu(QCoreApplication::translate("TForm1", "&View"), bar);
  view->setObjectName("View1");
  const QList<QAction*> top = bar->actions();
  QAction* afterGame = nullptr;
  // Looks for the action after Game, as insertMenu places a menu before a given one. If Game is
  // last or absent, appending is right.
  for (int i = 0; i + 1 < top.size(); ++i) {
    if (top[i]->menu() != nullptr && top[i]->menu()->objectName() == "Game1")
      afterGame = top[i + 1];
  }
  if (afterGame != nullptr) {
    bar->insertMenu(afterGame, view);
  } else {
    bar->addMenu(view);
  }
  return view;
}

void AddFullScreenItem(QMainWindow* window, std::function<bool()> mayAct) {
  QAction* item =
      ViewMenu(window->menuBar())->addAction(QCoreApplication::translate("TForm1", "&Full Screen"));
  item->setObjectName("FullScreen1");
  item->setCheckable(true);
  item->setShortcut(QKeySequence(Qt::Key_F11));
  new FullScreenCheck(window, item);
  QObject::connect(item, &QAction::triggered, window, [window, item, mayAct = std::move(mayAct)] {
    // The exclusive or flips the full-screen bit alone, so a maximized window is still maximized
    // on return.
    if (mayAct()) window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
    // The click has already flipped the check, which must be undone when mayAct refused.
    item->setChecked(window->isFullScreen());
  });
}
