// The table view to assistive technology (AT-SPI on Linux): a list whose items are the game's
// places, one a pile, each named as the screen reader should say it (TableAnnouncer::nameOf),
// the focused one being where the keyboard cursor is.
#pragma once

#include <QAccessibleWidget>
#include <map>
#include <vector>

class TableView;

class TableAccessible : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableView* view);
  ~TableAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* item) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // The item of pile p, or nullptr where the game has no such place.
  QAccessibleInterface* placeItem(int pile) const;

  TableView* view() const;

 private:
  // The places in order: piles 1..PileCount, then the Reserve while it holds cards.
  std::vector<int> places() const;

  mutable std::map<int, QAccessible::Id> items_;
};

// Makes the table view's accessible interface a TableAccessible (once per program).
void InstallTableAccessible();
