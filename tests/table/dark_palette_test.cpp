// Under a dark desktop palette every dialog still reads: each text's ink stands out from the
// ground it is drawn on (How to Play, Statistics, About and the game number dialog).
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>

#include "table_window_fixture.h"

namespace {

// Opens the dialogs under a dark application palette and measures the contrast between each text's
// ink and its ground. The fixture installs the DarkDesktop colours before the table window's own
// set-up and puts the old palette back afterwards. ExpectReadable then walks a dialog's text
// browsers, labels, tables and combo boxes, taking the colours from their palettes or from the
// text itself, and passes each pair to Contrast, which rests on Luminance.
double Luminance(const QColor& c) {
  auto channel = [](double v) {
    v /= 255;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter, and 0.05 keeps
  // the divisor above zero for black. The dark palette's Text on its Base comes to roughly 15.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkDesktop() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(32, 32, 36));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(24, 24, 28));
  dark.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
  dark.setColor(QPalette::Text, QColor(235, 235, 235));
  dark.setColor(QPalette::Button, QColor(48, 48, 52));
  dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
  dark.setColor(QPalette::Highlight, QColor(60, 110, 200));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

// Every piece of text in the dialog against the ground it lies on; a failure names it.
void ExpectReadable(QWidget* dialog, const char* what) {
  // A null dialog ends only this function; the calling test goes on to its next dialog.
  ASSERT_NE(dialog, nullptr) << what;
  SCOPED_TRACE(what);
  int texts = 0;
  for (QTextBrowser* browser : dialog->findChildren<QTextBrowser*>()) {
    // The browser paints its text on the viewport, so the ground comes from there and not from the
    // frame.
    const QPalette p = browser->viewport()->palette();
    const QColor ground = p.color(browser->viewport()->backgroundRole());
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.text().trimmed().isEmpty()) continue;
        const QBrush ink = f.charFormat().foreground();
        // A fragment without a colour of its own has no brush, and its colour would read as black;
        // it is drawn in the palette's Text.
        const QColor colour = ink.style() == Qt::NoBrush ? p.color(QPalette::Text) : ink.color();
        // 2: the about page's own orange line on its white paper; dark on dark gives 1.0-1.5.
        EXPECT_GE(Contrast(colour, ground), 2.0) << f.text().toStdString();
        ++texts;
      }
    }
  }
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    const QPalette p = label->palette();
    EXPECT_GE(Contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5)
        << label->text().toStdString();
    ++texts;
  }
  for (QTableWidget* table : dialog->findChildren<QTableWidget*>()) {
    const QPalette p = table->palette();
    for (int r = 0; r < table->rowCount(); ++r) {
      for (int c = 0; c < table->columnCount(); ++c) {
        // Each cell needs an item, as item() gives null for one never set. The ink is valid only
        // where the cell has its own foreground.
        const QVariant ink = table->item(r, c)->data(Qt::ForegroundRole);
        const QColor colour = ink.isValid() ? ink.value<QBrush>().color() : p.color(QPalette::Text);
        EXPECT_GE(Contrast(colour, p.color(QPalette::Base)), 4.5);
        ++texts;
      }
    }
  }
  for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
    const QPalette p = box->palette();
    EXPECT_GE(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5);
    ++texts;
  }
  // A dialog with none of these widgets would pass every loop unchecked; the count catches that.
  EXPECT_GT(texts, 0) << "the dialog shows text";
}

class DarkPalette : public TableWindow {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    QApplication::setPalette(DarkDesktop());
    TableWindow::SetUp();
  }
  void TearDown() override {
    // The test leaves its first three dialogs open, so they are closed here, before the palette
    // changes back for the tests that follow.
    for (QDialog* d : form_.findChildren<QDialog*>()) d->close();
    QApplication::setPalette(saved_);
  }
  QPalette saved_;
};

TEST_F(DarkPalette, EveryDialogReads) {
  action("HowToPlay1")->trigger();
  ExpectReadable(form_.findChild<QDialog*>("HowToPlay"), "How to Play");
  action("Statistics1")->trigger();
  ExpectReadable(form_.findChild<QDialog*>("StatisticsDialog"), "Statistics");
  action("About1")->trigger();
  ExpectReadable(form_.findChild<QDialog*>("AboutWindow"), "About");

  bool seen = false;
  // Queued before the trigger because Select Game is modal: the trigger returns only once the
  // dialog is closed, so the check has to run inside the dialog's own event loop. The reject()
  // ends that loop.
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ExpectReadable(dialog, "Select Game");
    seen = dialog != nullptr;
    if (dialog) dialog->reject();
  });
  action("SelectGame1")->trigger();
  EXPECT_TRUE(seen);
}

}  // namespace
