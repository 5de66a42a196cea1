// Settings > Click to Move: a click picks a run up and a second click puts it down, for
// touchpads and tablets. Off by default; remembered as Input/ClickToMove once the window uses
// its settings.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class TableView;

class ClickToMoveOption : public QObject {
  Q_OBJECT

 public:
  ClickToMoveOption(QMenu* settings, TableView* view);

  // Reads the stored choice and stores each later one.
  void useSettings();

  QAction* action() const { return action_; }

 private:
  void choose(bool on);

  QAction* action_;
  TableView* view_;
  bool stored_ = false;
};
