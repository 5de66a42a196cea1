// A menu bar that draws each top-level item in its action's font, so a command standing on
// the bar itself (DEAL) can be bold like a default item. QMenuBar alone ignores action fonts.
#pragma once

#include <QMenuBar>

class ItemFontMenuBar : public QMenuBar {
 public:
  explicit ItemFontMenuBar(QWidget* parent = nullptr);

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
