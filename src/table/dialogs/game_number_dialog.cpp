/*
 * Turns a typed text into a dealt game. SelectGame repeats AskGameNumber until AcceptedGameNumber
 * finds a number in the text, puts it in the model and calls NewGame. While the dialog is open,
 * each edit goes through the same AcceptedGameNumber, so the line under the box speaks of the very
 * number that OK would deal. The question goes to DealVerdicts and the answer arrives later by
 * signal.
 */
#include "table/dialogs/game_number_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <limits>
#include <memory>

#include "games/game_entries.h"
#include "games/new_game.h"
#include "table/dialogs/deal_verdicts.h"

namespace {

// The texts of this file, in the player's language.
struct GameNumberDialogText {
  Q_DECLARE_TR_FUNCTIONS(GameNumberDialog)
};

// Returns -1 for a character that is no digit of the base, which ends the number in TextToInteger:
// 'a' is 10 in base 16 but -1 in base 10.
int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Characters, not bytes: the box holds Unicode text.
size_t CharacterCount(std::string_view utf8) {
  // Continuation bytes of UTF-8 have the form 10xxxxxx, so the mask leaves 0x80 for them. Counting
  // the other bytes counts each character once: "é" has two bytes and counts as one.
  return std::count_if(utf8.begin(), utf8.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The dialog is laid out in fixed pixels, so its fonts are sized in pixels too rather than in
// points, which vary with the screen's resolution.
QFont PixelFont(const QFont& base, int pixels) {
  QFont font = base;
  font.setPixelSize(pixels);
  return font;
}

constexpr int kDialogWidth = 237;
constexpr int kButtonMargin = 4;

QPushButton* AddButton(QDialog& dialog, QStyle::StandardPixmap icon, const QString& text,
                       int left) {
  auto* button = new QPushButton(dialog.style()->standardIcon(icon), text, &dialog);
  button->setFont(PixelFont(dialog.font(), 13));
  // 81 wide as always; a longer word in another language takes what room the dialog has.
  const int room = kDialogWidth - kButtonMargin - left;
  // Cancel, at left 126, has room for 237 - 4 - 126 = 107. std::clamp needs its upper bound to be
  // no less than the lower one, so left must not exceed 152.
  button->setGeometry(left, 55, std::clamp(button->sizeHint().width(), 81, room), 26);
  return button;
}

// DealVerdicts drops cancelled searches before they reach its signal; Cancelled is listed here so
// that the switch covers it without a default.
QString VerdictText(const DealVerdict& verdict) {
  switch (verdict.verdict) {
    case SolverVerdict::Winnable:
      return QCoreApplication::translate("GameNumberDialog", "winnable");
    case SolverVerdict::CannotBeWon:
      return QCoreApplication::translate("GameNumberDialog", "cannot be won");
    case SolverVerdict::GaveUp:
    case SolverVerdict::Cancelled:
      break;
  }
  return QCoreApplication::translate("GameNumberDialog", "not decided");
}

// The line under the box: the verdict of the number typed, asked for at each change.
void ShowVerdicts(QDialog& dialog, QComboBox& box, const VerdictSource& source) {
  auto* line = new QLabel(&dialog);
  line->setObjectName("GameNumberVerdict");
  line->setGeometry(30, 40, 177, 14);
  // The number the line is waiting for, shared by the two lambdas. 0 stands for no number and
  // cannot match a verdict, since accepted numbers start at 1.
  auto asked = std::make_shared<int32_t>(0);
  auto askFor = [line, asked, source](const QString& text) {
    const std::optional<int32_t> number = AcceptedGameNumber(text.toStdString());
    *asked = number.value_or(0);
    line->setText(number ? QCoreApplication::translate("GameNumberDialog", "still looking…")
                         : QString());
    if (number) source.verdicts->ask(source.entry, *number);
  };
  QObject::connect(&box, &QComboBox::editTextChanged, line, askFor);
  // With the line as context the connection ends when the dialog is destroyed, though the
  // DealVerdicts object may live on and still emit.
  QObject::connect(source.verdicts, &DealVerdicts::known, line,
                   [line, asked, source](int entry, int32_t number, DealVerdict verdict) {
                     // A verdict already queued for an earlier text may still arrive: once 12 has
                     // become 123, the verdict of 12 no longer matches and is ignored.
                     if (entry == source.entry && number == *asked) {
                       line->setText(VerdictText(verdict));
                     }
                   });
  // The box got its text before the signal was connected, so the first question has to be asked
  // here.
  askFor(box.currentText());
}

}  // namespace

void RememberGameNumber(GameNumberHistory& history, const std::string& text) {
  std::vector<std::string>& entries = history.Entries;
  if (entries.size() >= kGameNumberHistorySize) return;
  if (std::find(entries.begin(), entries.end(), text) != entries.end()) return;
  entries.push_back(text);
}

int32_t TextToInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Negative numbers reach one further from zero, to 2147483648, so the lowest int32_t can be read
  // as well.
  const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    // The sum is made in 64 bits, so it can be compared with the limit before it is kept. For
    // "2147483650" the value is 214748365 when the last 0 would make it 2147483650, above
    // 2147483647; the loop ends and 214748365 is returned.
    if (digit < 0 || value * base + digit > limit) break;
    value = value * base + digit;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

std::optional<int32_t> AcceptedGameNumber(std::string_view utf8_text) {
  if (CharacterCount(utf8_text) > 5) return std::nullopt;
  // Trailing characters and hexadecimal are accepted: "12ab" gives 12 and "$FFFF" gives 65535. An
  // empty text or one without digits gives 0, and "-5" gives -5; both fail the range test below.
  const int32_t number = TextToInteger(utf8_text);
  if (number < 1 || number > 99999) return std::nullopt;
  return number;
}

std::optional<QString> AskGameNumber(QWidget* parent, const QString& caption,
                                     const QString& initial_text, GameNumberHistory& history,
                                     VerdictSource source) {
  // A fixed frame with the close button only: no resizing, no minimising.
  QDialog dialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint);
  dialog.setObjectName("GameNumberDialog");
  dialog.setWindowTitle(caption);
  dialog.setFixedSize(kDialogWidth, 97);
  dialog.setFont(PixelFont(dialog.font(), 11));

  auto* box = new QComboBox(&dialog);
  box->setObjectName("GameNumberBox");
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);  // the history decides what the list keeps
  box->setGeometry(30, 15, 177, 24);
  box->setFont(PixelFont(dialog.font(), 13));
  for (const std::string& entry : history.Entries) box->addItem(QString::fromStdString(entry));
  // Must follow the addItem calls: the first item added to an empty box becomes current and would
  // replace the text.
  box->setEditText(initial_text);

  QPushButton* ok =
      AddButton(dialog, QStyle::SP_DialogOkButton, GameNumberDialogText::tr("OK"), 30);
  ok->setObjectName("OK");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QPushButton* cancel =
      AddButton(dialog, QStyle::SP_DialogCancelButton, GameNumberDialogText::tr("Cancel"), 126);
  cancel->setObjectName("Cancel");
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  if (source.verdicts != nullptr && source.entry >= 0) ShowVerdicts(dialog, *box, source);
  QWidget::setTabOrder(box, ok);
  QWidget::setTabOrder(ok, cancel);
  box->setFocus();

  if (parent != nullptr) {
    // Subtracting the dialog's own centre, (118, 48) for 237 by 97, from the centre of the
    // parent's window gives the top left corner. The fixed size must be set by then.
    dialog.move(parent->window()->geometry().center() - dialog.rect().center());
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString text = box->currentText();
  // Remembered before anyone checks it, so a text that SelectGame then rejects is in the list when
  // the dialog comes back.
  RememberGameNumber(history, text.toStdString());
  return text;
}

bool SelectGame(QWidget* parent, Model& m, Screen& screen, GameNumberHistory& history,
                DealVerdicts* verdicts) {
  for (;;) {
    const std::optional<QString> text =
        AskGameNumber(parent, GameNumberDialogText::tr("Select a Game number"), QString(), history,
                      {verdicts, EntryIndex(m.GameKind, m.GameVariant)});
    if (!text) return false;
    if (const std::optional<int32_t> number = AcceptedGameNumber(text->toStdString())) {
      // NewGame is given only the model and the screen, so the number has to be in the model
      // first. On Cancel the model is left as it was.
      m.GameNumber = *number;
      NewGame(m, screen);
      return true;
    }
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(),
                             GameNumberDialogText::tr(kGameNumberRangeMessage));
  }
}
