// The tool bar's strip of buttons at their fixed places. It asks for the width that shows every
// button whole, and takes less on a narrow window: the title button, the last, narrows and
// elides its text, so the window can be made as small as a small screen.
#pragma once

#include <QToolButton>
#include <QWidget>

// A tool button that shows its text elided at the right where the button is too narrow for it;
// text() stays whole.
class TitleButton : public QToolButton {
  Q_OBJECT

 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class ToolStrip : public QWidget {
  Q_OBJECT

 public:
  // fullWidth: where the title button ends at its full width; titleLeft: where it starts.
  ToolStrip(QWidget* parent, int fullWidth, int height, int titleLeft);
  void setTitleButton(QToolButton* title);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int fullWidth_;
  int height_;
  int titleLeft_;
  QToolButton* title_ = nullptr;
};
