/*
 * Keeps the title button inside a strip of varying width: each resize of the strip sets the
 * button's width, and painting then shortens the caption to fit.
 */
#include "table/window/tool_strip.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace {
// The narrowest title button still shows a few letters and its ellipsis.
constexpr int kNarrowestTitle = 60;
}  // namespace

void TitleButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  const int room = width() - 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
  if (option.fontMetrics.horizontalAdvance(option.text) > room) {
    // Only the paint option's copy is cut; room goes below zero when the margins exceed the width,
    // hence the floor.
    option.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, std::max(room, 0));
  }
  p.drawComplexControl(QStyle::CC_ToolButton, option);
}

ToolStrip::ToolStrip(QWidget* parent, int fullWidth, int height, int titleLeft)
    : QWidget(parent), fullWidth_(fullWidth), height_(height), titleLeft_(titleLeft) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFixedHeight(height);
  setMinimumWidth(titleLeft + kNarrowestTitle);
  setMaximumWidth(fullWidth);
}

// Changes no size itself: the title is fitted from the next resize on.
void ToolStrip::setTitleButton(QToolButton* title) { title_ = title; }

QSize ToolStrip::sizeHint() const { return QSize(fullWidth_, height_); }

QSize ToolStrip::minimumSizeHint() const { return QSize(titleLeft_ + kNarrowestTitle, height_); }

void ToolStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (title_ == nullptr) return;
  // With titleLeft 437 and fullWidth 927, a 700 wide strip gives 263. std::clamp needs fullWidth
  // to be at least titleLeft + 60.
  title_->resize(std::clamp(width() - titleLeft_, kNarrowestTitle, fullWidth_ - titleLeft_),
                 title_->height());
}
