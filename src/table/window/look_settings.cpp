/*
 * Builds the Cards, Animations and Felt submenus and applies their choices to the table view. Face
 * options and felt gather in look_, to which showLook adds the card pictures of the current
 * DeckLoader before handing the whole to the view; the speed goes straight to the view's screen.
 * When a deck is not found or its loader fails, fallBack returns to the built-in cards. Deck
 * previews are rendered on a separate thread and passed back to the window's thread. Choices are
 * stored only after useSettings has run.
 */
#include "table/window/look_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <array>

#include "table/cards/deck_cache.h"
#include "table/cards/deck_loader.h"
#include "table/cards/desktop_decks.h"
#include "table/platform/settings.h"
#include "table/view/table_view.h"
#include "table/window/main_window.h"

namespace {

const QString kDeckKey = "Cards/Deck";
const QString kLargeIndicesKey = "Cards/LargeIndices";
const QString kFourColoursKey = "Cards/FourColours";
const QString kSpeedKey = "Animations/Speed";
const QString kFeltKey = "Table/Felt";
const QString kOurDeck = "ziduzezov";

// Holds the enum value as an int, so that speeds and felts can share one table type.
struct Word {
  const char* stored;
  int value;
};
// The order must match the names and objects arrays in buildAnimationsMenu, which are read by the
// same index. The first entry is the one checked at the start.
constexpr std::array<Word, 3> kSpeeds = {{{"classic", int(AnimationSpeed::Classic)},
                                          {"fast", int(AnimationSpeed::Fast)},
                                          {"off", int(AnimationSpeed::Off)}}};
constexpr std::array<Word, 4> kFelts = {{{"green", int(FeltColour::Green)},
                                         {"blue", int(FeltColour::Blue)},
                                         {"red", int(FeltColour::Red)},
                                         {"grey", int(FeltColour::Grey)}}};

// The preview beside a deck's name: the Queen of Hearts, small.
constexpr int kPreviewFace = (12 - 1) * 4 + (3 - 1);
// In logical pixels: at a device pixel ratio of 2 a preview is rendered at 48 x 64.
const QSize kPreviewSize(24, 32);

QStringList StoredWords(const auto& words) {
  QStringList list;
  for (const Word& w : words) list << w.stored;
  return list;
}

// Checks the item of the group whose data is `value`.
void CheckItem(QActionGroup* group, const QVariant& value) {
  // If no item matches, the group keeps the check it had.
  for (QAction* item : group->actions()) {
    if (item->data() == value) item->setChecked(true);
  }
}

}  // namespace

LookSettings::LookSettings(TForm1* window, QMenu* settings) : QObject(window), window_(window) {
  setObjectName("LookSettings");
  buildCardsMenu(settings);
  buildAnimationsMenu(settings);
  buildFeltMenu(settings);
}

LookSettings::~LookSettings() {
  // The thread looks at the flag between cards, so the join waits at most for the card being
  // rendered. It must be joined, as it uses this object and a std::thread destroyed while joinable
  // ends the program.
  stopPreviews_ = true;
  if (previewer_.joinable()) previewer_.join();
}

void LookSettings::buildCardsMenu(QMenu* settings) {
  cards_ = settings->addMenu(tr("Car&ds"));
  cards_->setObjectName("Cards1");
  decks_ = new QActionGroup(cards_);
  ours_ = cards_->addAction(tr("Ziduzezov"));
  ours_->setObjectName("DeckZiduzezov1");
  ours_->setData(kOurDeck);
  ours_->setCheckable(true);
  ours_->setChecked(true);
  decks_->addAction(ours_);
  // Connected to the group and not to the item, so the decks listDecks adds later are covered too.
  connect(decks_, &QActionGroup::triggered, this,
          [this](QAction* item) { chooseDeck(item->data().toString()); });
  // listDecks finds this separator at position 1, so only our own deck may stand before it.
  cards_->addSeparator();
  largeIndices_ = cards_->addAction(tr("&Large Indices"));
  largeIndices_->setObjectName("LargeIndices1");
  fourColours_ = cards_->addAction(tr("&Four Colours"));
  fourColours_->setObjectName("FourColours1");
  for (QAction* item : {largeIndices_, fourColours_}) {
    item->setCheckable(true);
    // Either item copies and stores both checks, so both must be up to date whenever this handler
    // runs.
    connect(item, &QAction::toggled, this, [this] {
      look_.face.largeIndices = largeIndices_->isChecked();
      look_.face.fourColours = fourColours_->isChecked();
      store(kLargeIndicesKey, look_.face.largeIndices ? "true" : "false");
      store(kFourColoursKey, look_.face.fourColours ? "true" : "false");
      showLook();
    });
  }
  // The installed decks are searched for when the menu first opens, not at the start of the
  // program.
  connect(cards_, &QMenu::aboutToShow, this, &LookSettings::listDecks);
}

void LookSettings::buildAnimationsMenu(QMenu* settings) {
  QMenu* menu = settings->addMenu(tr("&Animations"));
  menu->setObjectName("Animations1");
  speeds_ = new QActionGroup(menu);
  const std::array<QString, 3> names = {tr("&Classic"), tr("&Fast"), tr("&Off")};
  const std::array<const char*, 3> objects = {"Classic1", "Fast1", "AnimationsOff1"};
  for (size_t k = 0; k < kSpeeds.size(); ++k) {
    QAction* item = menu->addAction(names[k]);
    item->setObjectName(objects[k]);
    item->setCheckable(true);
    item->setData(kSpeeds[k].value);
    speeds_->addAction(item);
    // Checking the item from code does not raise triggered, so useSettings has to set the speed
    // itself.
    connect(item, &QAction::triggered, this, [this, k] {
      window_->view().screen().setSpeed(AnimationSpeed(kSpeeds[k].value));
      store(kSpeedKey, kSpeeds[k].stored);
    });
  }
  speeds_->actions().first()->setChecked(true);
}

void LookSettings::buildFeltMenu(QMenu* settings) {
  QMenu* menu = settings->addMenu(tr("F&elt"));
  menu->setObjectName("Felt1");
  felts_ = new QActionGroup(menu);
  const std::array<QString, 4> names = {tr("&Green"), tr("&Blue"), tr("&Red"), tr("G&rey")};
  for (size_t k = 0; k < kFelts.size(); ++k) {
    QAction* item = menu->addAction(names[k]);
    item->setObjectName(QString("Felt%1").arg(kFelts[k].stored));
    item->setCheckable(true);
    item->setData(kFelts[k].value);
    QPixmap swatch(16, 16);
    swatch.fill(BaizeOf(FeltColour(kFelts[k].value)));
    item->setIcon(QIcon(swatch));
    felts_->addAction(item);
    connect(item, &QAction::triggered, this, [this, k] {
      look_.felt = FeltColour(kFelts[k].value);
      store(kFeltKey, kFelts[k].stored);
      showLook();
    });
  }
  felts_->actions().first()->setChecked(true);
}

void LookSettings::useSettings() {
  const QString speed = ReadChoice(kSpeedKey, StoredWords(kSpeeds), "classic");
  for (const Word& w : kSpeeds) {
    if (speed == w.stored) {
      window_->view().screen().setSpeed(AnimationSpeed(w.value));
      CheckItem(speeds_, w.value);
    }
  }
  const QString felt = ReadChoice(kFeltKey, StoredWords(kFelts), "green");
  for (const Word& w : kFelts) {
    if (felt == w.stored) {
      look_.felt = FeltColour(w.value);
      CheckItem(felts_, w.value);
    }
  }
  {
    // Unblocked, the first setChecked would run the toggle handler, which copies both checks into
    // look_. With both options stored as true, the second item would still be unchecked then, and
    // its value just read would turn to false.
    const QSignalBlocker quiet1(largeIndices_);
    const QSignalBlocker quiet2(fourColours_);
    look_.face.largeIndices = ReadFlag(kLargeIndicesKey, false);
    look_.face.fourColours = ReadFlag(kFourColoursKey, false);
    largeIndices_->setChecked(look_.face.largeIndices);
    fourColours_->setChecked(look_.face.fourColours);
  }
  // Comes last because each way through chooseDeck ends in showLook, which gives the view the felt
  // and face options read above.
  chooseDeck(ReadSetting(kDeckKey, kOurDeck).toString());
  stored_ = true;  // from the next choice on; reading alone writes nothing
}

void LookSettings::chooseDeck(const QString& id) {
  // The view may still hold a picture function for the old loader; its QPointer turns null here,
  // and it then returns empty images.
  loader_.reset();
  deckId_ = kOurDeck;
  if (id != kOurDeck) {
    if (std::optional<DesktopDeck> deck = FindDesktopDeck(id, DeckDataDirs(), QLocale().name())) {
      deckId_ = id;
      loader_ = std::make_unique<DeckLoader>(*deck, DeckCacheDir());
      connect(loader_.get(), &DeckLoader::arrived, this, &LookSettings::showLook);
      connect(loader_.get(), &DeckLoader::failed, this,
              [this](DeckProblem problem, const QString& missing) {
                // Read before fallBack, which gives the loader away.
                const QString name = loader_ ? loader_->deck().name : QString();
                fallBack(problem == DeckProblem::MissingCard
                             ? tr("The card deck %1 has no card \"%2\": Ziduzezov's own cards "
                                  "are shown.")
                                   .arg(name, missing)
                             : tr("The card deck %1 cannot be read: Ziduzezov's own cards are "
                                  "shown.")
                                   .arg(name));
              });
    } else {
      fallBack(tr("The card deck %1 is not installed: Ziduzezov's own cards are shown.").arg(id));
      return;
    }
  }
  // A deck read from the settings has no item until the menu is first opened; listDecks then
  // repeats this check.
  CheckItem(decks_, deckId_);
  if (!decks_->checkedAction()) ours_->setChecked(true);
  store(kDeckKey, deckId_);
  showLook();
}

void LookSettings::fallBack(const QString& message) {
  // Not in the middle of the loader's own signal: it goes once the table has let go of it.
  if (loader_) loader_.release()->deleteLater();
  // Nothing is stored in this method, so the settings keep the deck they name and it is tried
  // again at the next start.
  deckId_ = kOurDeck;
  ours_->setChecked(true);
  window_->statusBar()->showMessage(message, 15000);
  showLook();
}

void LookSettings::showLook() {
  CardLook look = look_;
  if (loader_) {
    // The view keeps the function beyond this call, possibly longer than the loader lives, so it
    // must not hold a plain pointer.
    QPointer<DeckLoader> loader(loader_.get());
    look.deck = [loader](int card, QSize size) {
      return loader ? loader->card(card, size) : QImage();
    };
  }
  window_->view().setCardLook(std::move(look));
}

void LookSettings::store(const QString& key, const QString& value) {
  if (stored_) WriteSetting(key, value);
}

void LookSettings::listDecks() {
  // Running twice would add the decks again and assign to previewer_ while its thread may still be
  // joinable, which ends the program.
  if (listed_) return;
  listed_ = true;
  CardPictures small(window_->devicePixelRatioF(), kPreviewSize.height() / 96.0, look_);
  ours_->setIcon(QIcon(small.face(kPreviewFace)));
  QStringList unseen;
  QAction* before = cards_->actions().at(1);  // the separator after our deck
  for (const DesktopDeck& deck : FindDesktopDecks(DeckDataDirs(), QLocale().name())) {
    auto* item = new QAction(deck.name, cards_);
    item->setData(deck.id);
    item->setCheckable(true);
    item->setToolTip(deck.id);
    if (!deck.preview.isEmpty()) {
      item->setIcon(QIcon(deck.preview));
    } else {
      // Both lists grow in step, so a path's index in the preview thread is also that of its item.
      unseen_.append(item);
      unseen << deck.svgPath;
    }
    cards_->insertAction(before, item);
    decks_->addAction(item);
  }
  CheckItem(decks_, deckId_);
  previewDecks(std::move(unseen));
}

// Decks that ship no preview are drawn one after another by a thread of their own, each shown
// as it is ready.
void LookSettings::previewDecks(const QStringList& paths) {
  if (paths.isEmpty()) return;
  // Read here because widgets may be used only on the GUI thread.
  const qreal dpr = window_->devicePixelRatioF();
  previewer_ = std::thread([this, paths, dpr] {
    for (qsizetype k = 0; k < paths.size(); ++k) {
      if (stopPreviews_) return;
      QImage card = RenderDeckCard(paths[k], kPreviewFace, kPreviewSize * dpr);
      // A card that cannot be rendered leaves its item without an icon, and the next deck is
      // tried.
      if (card.isNull()) continue;
      // Makes the 48 x 64 pixels rendered at ratio 2 count as 24 x 32 logical ones, so the icon is
      // sharp and not twice as large.
      card.setDevicePixelRatio(dpr);
      // The item is looked up on the window's thread, where it may have gone with the menu.
      QMetaObject::invokeMethod(
          this,
          [this, k, card] {
            // The thread sends a QImage, and the pixmap is made only here, since QPixmap belongs
            // to the GUI thread.
            if (QAction* item = unseen_.value(k)) item->setIcon(QIcon(QPixmap::fromImage(card)));
          },
          Qt::QueuedConnection);
    }
  });
}
