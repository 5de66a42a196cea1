/*
 * Carries an action's font to where its menu bar item is measured and painted: initStyleOption
 * puts it into the style option, and the proxy style reads it there for both size and drawing, so
 * that wider text also gets the room it needs.
 */
#include "table/window/item_font_menu_bar.h"

#include <QAction>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Measures and draws a menu bar item with the font its style option carries.
class ItemFontStyle : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuBarItem && item != nullptr && !item->text.isEmpty()) {
      const QSize text = QFontMetrics(item->font).size(Qt::TextShowMnemonic, item->text);
      // The size only grows: 40 x 16 with a text of 46 x 15 becomes 46 x 16.
      return QProxyStyle::sizeFromContents(type, option, size.expandedTo(text), widget);
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr) {
      painter->save();
      painter->setFont(item->font);
      QProxyStyle::drawControl(element, option, painter, widget);
      painter->restore();
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

ItemFontMenuBar::ItemFontMenuBar(QWidget* parent) : QMenuBar(parent) {
  auto* style = new ItemFontStyle;
  // setStyle does not take ownership, so the bar as parent deletes the style.
  style->setParent(this);
  setStyle(style);
}

void ItemFontMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  // Attributes the action's font leaves unset come from the bar's font, so a font with only bold
  // set keeps the bar's family and size.
  option->font = action->font().resolve(font());
}
