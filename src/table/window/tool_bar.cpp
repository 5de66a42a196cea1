// The tool bar ToolBar1: nine buttons at fixed places, 25 high at y 2 on a bar 29 high.
#include <QLayout>
#include <QToolBar>
#include <QToolButton>
#include <optional>

#include "engine/autoplay.h"
#include "engine/hint.h"
#include "engine/history.h"
#include "games/menu.h"
#include "pictures/pictures.h"
#include "table/window/main_window.h"
#include "table/window/tool_strip.h"

namespace {

struct ToolButtonPlace {
  const char* Name;
  int X;
  int Width;
  const char* Hint;
  const char* Caption;
  std::optional<Glyph> Picture;
};

constexpr int kButtonTop = 2;
constexpr int kButtonHeight = 25;

const ToolButtonPlace kToolButtons[] = {
    {"ENDPROGR", 0, 33, QT_TRANSLATE_NOOP("TForm1", "Exit"), "", Glyph::Exit},
    {"NEWGAME", 33, 33, QT_TRANSLATE_NOOP("TForm1", "New"), "", Glyph::NewGame},
    {"FANARI_AUTOPLAY", 66, 33, QT_TRANSLATE_NOOP("TForm1", "Autoplay"), "", Glyph::LightRed},
    {"FANARI_RED", 99, 33, QT_TRANSLATE_NOOP("TForm1", "Autoplay"), "", Glyph::LightRed},
    {"FANARI_GREEN", 132, 33, "", "", Glyph::LightGreen},
    //: The Redo button's caption, letter-spaced after three blanks; it must fit 88 pixels
    //: beside the button's picture, so a long word goes without the spacing.
    {"REDOBUT", 165, 88, "", QT_TRANSLATE_NOOP("TForm1", "   R e d o"), Glyph::Redo},
    //: The Undo button's caption, letter-spaced after three blanks; it must fit 135 pixels
    //: beside the button's picture.
    {"UNDOBUT", 253, 135, "", QT_TRANSLATE_NOOP("TForm1", "   U n d o"), Glyph::Undo},
    {"NEXTMOVE", 388, 49, QT_TRANSLATE_NOOP("TForm1", "Next Move"), "", Glyph::NextMove},
    // The title button's caption is the game's own and stays as it is in every language.
    {"TITLOS", 437, 490, QT_TRANSLATE_NOOP("TForm1", "Undo"), "   U n d o", std::nullopt},
};

}  // namespace

void TForm1::buildToolBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName("ToolBar1");
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setFixedHeight(kToolBarHeight);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->layout()->setContentsMargins(0, 0, 0, 0);
  bar->layout()->setSpacing(0);

  // The buttons keep the places the table's layout was made for, hidden ones included; on a
  // narrow window the title button, the last, gives up width.
  const ToolButtonPlace& last = kToolButtons[std::size(kToolButtons) - 1];
  auto* strip = new ToolStrip(bar, last.X + last.Width, kToolBarHeight, last.X);
  bar->addWidget(strip);
  addToolBar(Qt::TopToolBarArea, bar);

  const qreal dpr = devicePixelRatioF();
  auto make = [&](const ToolButtonPlace& place) {
    auto* button = &place == &last ? new TitleButton(strip) : new QToolButton(strip);
    button->setObjectName(place.Name);
    button->setGeometry(place.X, kButtonTop, place.Width, kButtonHeight);
    button->setToolTip(tr(place.Hint));
    button->setText(&place == &last ? QString::fromLatin1(place.Caption) : tr(place.Caption));
    button->setFocusPolicy(Qt::NoFocus);
    if (place.Picture) {
      const QPixmap glyph = GlyphPixmap(*place.Picture, dpr);
      button->setIcon(QIcon(glyph));
      button->setIconSize(glyph.deviceIndependentSize().toSize());
      button->setToolButtonStyle(*place.Caption ? Qt::ToolButtonTextBesideIcon
                                                : Qt::ToolButtonIconOnly);
    }
    return button;
  };

  QToolButton* endprogr = make(kToolButtons[0]);
  QToolButton* newgame = make(kToolButtons[1]);
  fanariAutoplay_ = make(kToolButtons[2]);
  fanariRed_ = make(kToolButtons[3]);
  fanariGreen_ = make(kToolButtons[4]);
  QToolButton* redo = make(kToolButtons[5]);
  QToolButton* undo = make(kToolButtons[6]);
  QToolButton* nextmove = make(kToolButtons[7]);
  titlos_ = make(kToolButtons[8]);
  fanariRed_->setVisible(false);
  fanariGreen_->setVisible(false);
  titlos_->setAutoRaise(true);
  strip->setTitleButton(titlos_);
  QFont titleFont = font();
  titleFont.setPointSize(12);
  titlos_->setFont(titleFont);

  connect(endprogr, &QToolButton::clicked, this, &QWidget::close);
  connect(newgame, &QToolButton::clicked, this, [this] { play(New1Click, Command::NewDeal); });
  connect(fanariAutoplay_, &QToolButton::clicked, this, [this] { play(Autoplay1Click); });
  connect(fanariRed_, &QToolButton::clicked, this, [this] { play(Autoplay1Click); });
  connect(fanariGreen_, &QToolButton::clicked, this, [this] { play(New1Click, Command::NewDeal); });
  connect(redo, &QToolButton::clicked, this, [this] { play(RedoMove); });
  connect(undo, &QToolButton::clicked, this, [this] { play(UndoMove); });
  connect(nextmove, &QToolButton::clicked, this, [this] { play(NextMove); });
  connect(titlos_, &QToolButton::clicked, this, [this] { play(UndoMove); });
}
