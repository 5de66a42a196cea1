/*
 * Builds a kind's rules as HTML and shows them beside a list of the kinds. A click in the list,
 * openOn and followGame all lead to showKind, which sets the text and the selected row together.
 * shown_ is the kind on display and followed_ the one last reported by the table.
 */
#include "table/dialogs/rules_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <cstring>

#include "games/rules_text.h"

namespace {

// The texts of this file, in the player's language.
struct RulesText {
  Q_DECLARE_TR_FUNCTIONS(Rules)
};

// A heading and the rules' text under it, both in the player's language.
void AddSection(QString& html, const char* heading, const char* text) {
  // A kind with nothing to say under a heading loses the heading too.
  if (*text == '\0') return;
  // Both values go in through a single arg call, so a "%1" or "%2" inside the text is not taken
  // for a placeholder.
  html += QStringLiteral("<h3>%1</h3><p>%2</p>")
              .arg(RulesText::tr(heading), RulesText::tr(text).toHtmlEscaped());
}

}  // namespace

QString RulesHtml(int32_t kind) {
  const KindRules* rules = RulesForKind(kind);
  if (rules == nullptr) return {};
  QString html = QStringLiteral("<h2>%1</h2>").arg(QString::fromUtf8(rules->Name).toHtmlEscaped());
  AddSection(html, QT_TRANSLATE_NOOP("Rules", "Aim"), rules->Aim);
  AddSection(html, QT_TRANSLATE_NOOP("Rules", "Layout"), rules->Layout);
  AddSection(html, QT_TRANSLATE_NOOP("Rules", "Moves"), rules->Moves);
  AddSection(html, QT_TRANSLATE_NOOP("Rules", "Empty piles"), rules->EmptyPiles);
  // The search is in the source text, before translation, so the heading chosen is the same in
  // every language.
  AddSection(html,
             std::strstr(rules->Stock, "reserve") ? QT_TRANSLATE_NOOP("Rules", "Stock and reserve")
                                                  : QT_TRANSLATE_NOOP("Rules", "Stock"),
             rules->Stock);
  AddSection(html, QT_TRANSLATE_NOOP("Rules", "Deal"), rules->Deal);
  AddSection(html, QT_TRANSLATE_NOOP("Rules", "Variants"), rules->Variants);
  AddSection(html, QT_TRANSLATE_NOOP("Rules", "Tips"), rules->Tips);
  return html;
}

RulesWindow::RulesWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("HowToPlay");
  setWindowTitle(tr("How to Play"));
  setModal(false);
  setAccessibleName(tr("How to Play"));
  // Closing the table ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  games_ = new QListWidget(this);
  games_->setObjectName("RulesGames");
  games_->setAccessibleName(tr("Games"));
  for (const KindRules& rules : kKindRules) {
    auto* item = new QListWidgetItem(QString::fromUtf8(rules.Name), games_);
    // The kind travels with the item, so no code relies on the row's position.
    item->setData(Qt::UserRole, rules.Kind);
  }
  games_->setFixedWidth(games_->sizeHintForColumn(0) + 2 * games_->frameWidth() + 16);

  text_ = new QTextBrowser(this);
  text_->setObjectName("RulesText");
  text_->setAccessibleName(tr("Rules"));

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(games_);
  layout->addWidget(text_, 1);
  resize(640, 520);

  connect(games_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item != nullptr) showKind(item->data(Qt::UserRole).toInt());
  });
}

void RulesWindow::showKind(int32_t kind) {
  if (kind == shown_ || RulesForKind(kind) == nullptr) return;
  // Set before the row is selected: setCurrentRow emits currentItemChanged, which calls showKind
  // again with the same kind, and the test above then ends it.
  shown_ = kind;
  text_->setHtml(RulesHtml(kind));
  for (int row = 0; row < games_->count(); ++row) {
    if (games_->item(row)->data(Qt::UserRole).toInt() == kind) games_->setCurrentRow(row);
  }
}

void RulesWindow::followGame(int32_t kind) {
  if (kind == followed_) return;
  followed_ = kind;
  showKind(kind);
}

void RulesWindow::openOn(int32_t kind) {
  // Recorded so that a later followGame with the same kind does not replace a page the player has
  // since picked.
  followed_ = kind;
  showKind(kind);
  show();
  raise();
  activateWindow();
}
