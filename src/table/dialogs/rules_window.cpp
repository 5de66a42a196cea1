#include "table/dialogs/rules_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <cstring>

#include "games/rules_text.h"

namespace {

void AddSection(QString& html, const char* heading, const char* text) {
  if (*text == '\0') return;
  html += QStringLiteral("<h3>%1</h3><p>%2</p>")
              .arg(QString::fromUtf8(heading), QString::fromUtf8(text).toHtmlEscaped());
}

}  // namespace

QString RulesHtml(int32_t kind) {
  const KindRules* rules = RulesForKind(kind);
  if (rules == nullptr) return {};
  QString html = QStringLiteral("<h2>%1</h2>").arg(QString::fromUtf8(rules->Name).toHtmlEscaped());
  AddSection(html, "Aim", rules->Aim);
  AddSection(html, "Layout", rules->Layout);
  AddSection(html, "Moves", rules->Moves);
  AddSection(html, "Empty piles", rules->EmptyPiles);
  AddSection(html, std::strstr(rules->Stock, "reserve") ? "Stock and reserve" : "Stock",
             rules->Stock);
  AddSection(html, "Deal", rules->Deal);
  AddSection(html, "Variants", rules->Variants);
  AddSection(html, "Tips", rules->Tips);
  return html;
}

RulesWindow::RulesWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("HowToPlay");
  setWindowTitle("How to Play");
  setModal(false);
  setAccessibleName("How to Play");
  // Closing the table ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  games_ = new QListWidget(this);
  games_->setObjectName("RulesGames");
  games_->setAccessibleName("Games");
  for (const KindRules& rules : kKindRules) {
    auto* item = new QListWidgetItem(QString::fromUtf8(rules.Name), games_);
    item->setData(Qt::UserRole, rules.Kind);
  }
  games_->setFixedWidth(games_->sizeHintForColumn(0) + 2 * games_->frameWidth() + 16);

  text_ = new QTextBrowser(this);
  text_->setObjectName("RulesText");
  text_->setAccessibleName("Rules");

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
  followed_ = kind;
  showKind(kind);
  show();
  raise();
  activateWindow();
}
