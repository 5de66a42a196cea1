#include "table/window/plain_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

#include "games/plain_name.h"
#include "table/view/table_view.h"
#include "table/window/main_window.h"

namespace {

// The texts of this file, in the player's language.
struct PlainNamesText {
  Q_DECLARE_TR_FUNCTIONS(PlainNames)
};

struct ButtonName {
  const char* Button;
  const char* Name;
  const char* Item;  // the menu item of the same command, whose key the tooltip shows
};

const ButtonName kButtonNames[] = {
    {"ENDPROGR", QT_TRANSLATE_NOOP("PlainNames", "Exit"), "Exit1"},
    {"NEWGAME", QT_TRANSLATE_NOOP("PlainNames", "New game"), "NewGame1"},
    {"FANARI_AUTOPLAY", QT_TRANSLATE_NOOP("PlainNames", "Autoplay"), "Autoplay1"},
    {"FANARI_RED", QT_TRANSLATE_NOOP("PlainNames", "Autoplay"), ""},
    {"FANARI_GREEN", QT_TRANSLATE_NOOP("PlainNames", "New game"), ""},
    {"REDOBUT", QT_TRANSLATE_NOOP("PlainNames", "Redo"), "Redo1"},
    {"UNDOBUT", QT_TRANSLATE_NOOP("PlainNames", "Undo"), "UndoBackspace1"},
    {"NEXTMOVE", QT_TRANSLATE_NOOP("PlainNames", "Next move"), "NextMove1"},
};

constexpr const char* kAutoplayButton = "FANARI_AUTOPLAY";
constexpr const char* kAutoplayOn = "autoplayOn";

// The autoplay light is a switch: to assistive technology it is a check box named Autoplay whose
// check is the autoplay state (the role that AT-SPI bridges read as on/off; Qt gives a checkable
// push button no toggle role there). The button itself stays a plain push button, so it looks as
// it always has; its light shows the state to the eye.
class AutoplaySwitchAccessible : public QAccessibleWidget {
 public:
  explicit AutoplaySwitchAccessible(QWidget* button)
      : QAccessibleWidget(button, QAccessible::CheckBox) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = widget()->property(kAutoplayOn).toBool();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
  void doAction(const QString& name) override {
    if (name == toggleAction() || name == pressAction()) {
      static_cast<QToolButton*>(widget())->click();
    }
  }
};

QAccessibleInterface* AutoplaySwitchFactory(const QString&, QObject* object) {
  if (object != nullptr && object->isWidgetType() && object->objectName() == kAutoplayButton) {
    return new AutoplaySwitchAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

QString Plain(const std::string& utf8) {
  return QString::fromStdString(WithoutLetterSpacing(utf8));
}

}  // namespace

void GivePlainNames(TForm1& form) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(AutoplaySwitchFactory);
    return true;
  }();
  (void)factoryInstalled;

  for (const ButtonName& b : kButtonNames) {
    auto* button = form.findChild<QToolButton*>(b.Button);
    if (button == nullptr) continue;
    const QString name = PlainNamesText::tr(b.Name);
    button->setAccessibleName(name);
    const auto* item = *b.Item ? form.findChild<QAction*>(b.Item) : nullptr;
    const QString keys = item != nullptr ? item->shortcut().toString(QKeySequence::NativeText) : "";
    button->setToolTip(keys.isEmpty() ? name : PlainNamesText::tr("%1 (%2)").arg(name, keys));
  }
  QToolButton* autoplay = form.findChild<QToolButton*>(kAutoplayButton);
  QToolButton* title = form.findChild<QToolButton*>("TITLOS");
  title->setAccessibleName(PlainNamesText::tr("Undo (game title)"));
  TableView& view = form.view();
  view.setAccessibleName(PlainNamesText::tr("Card table"));

  auto show = [&form, autoplay, title, &view] {
    const Model& m = form.model();
    if (autoplay->property(kAutoplayOn).toBool() != m.AutoplayOn) {
      autoplay->setProperty(kAutoplayOn, m.AutoplayOn);
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent event(autoplay, changed);
      QAccessible::updateAccessibility(&event);
    }
    title->setAccessibleDescription(Plain(m.TitleText));
    view.setAccessibleDescription(
        PlainNamesText::tr("%1, game %2").arg(Plain(m.GameTitle)).arg(m.GameNumber));
  };
  autoplay->setProperty(kAutoplayOn, false);
  QObject::connect(&form, &TForm1::tableSettled, &form, show);
}
