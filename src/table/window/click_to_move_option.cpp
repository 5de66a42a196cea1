/*
 * Adds a checkable item to the settings menu and passes its state on to the table view, writing it
 * to the settings once useSettings has run.
 */
#include "table/window/click_to_move_option.h"

#include <QAction>
#include <QMenu>

#include "table/platform/settings.h"
#include "table/view/table_view.h"

namespace {
const QString kClickToMoveKey = "Input/ClickToMove";
}  // namespace

ClickToMoveOption::ClickToMoveOption(QMenu* settings, TableView* view)
    : QObject(settings), view_(view) {
  action_ = settings->addAction(tr("&Click to Move"));
  action_->setObjectName("ClickToMove1");
  action_->setCheckable(true);
  connect(action_, &QAction::toggled, this, &ClickToMoveOption::choose);
}

void ClickToMoveOption::useSettings() {
  action_->setChecked(ReadFlag(kClickToMoveKey, false));
  // toggled fires only on a change, so a stored value equal to the present check reaches the view
  // through this line.
  view_->setClickToMove(action_->isChecked());
  stored_ = true;  // stored from the next choice on; reading alone writes nothing
}

void ClickToMoveOption::choose(bool on) {
  view_->setClickToMove(on);
  if (stored_) WriteSetting(kClickToMoveKey, on);
}
