// Settings > Cards, Animations and Felt: the deck (ours or one the desktop installed), our deck's
// large indices and four colours, the pace of the animations and the felt's colour. Each choice
// is stored under a key of its own once the window uses the settings file; every default is the
// game as it always was.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>

#include "pictures/pictures.h"
#include "table/cards/deck_render.h"

class DeckLoader;
class QAction;
class QActionGroup;
class QMenu;
class TForm1;

class LookSettings : public QObject {
  Q_OBJECT

 public:
  // Adds the three submenus to `settings`.
  LookSettings(TForm1* window, QMenu* settings);
  ~LookSettings() override;

  // Reads the stored choices, shows them, and stores each later one.
  void useSettings();

  // The deck chosen by id: "ziduzezov" for ours, else a desktop deck's folder or file name.
  // One that cannot be found or shown falls back to ours, said on the status bar.
  void chooseDeck(const QString& id);
  QString deckId() const { return deckId_; }
  DeckLoader* deckLoader() const { return loader_.get(); }

 private:
  void buildCardsMenu(QMenu* settings);
  void buildAnimationsMenu(QMenu* settings);
  void buildFeltMenu(QMenu* settings);
  // Lists the desktop's decks in the Cards menu, the first time it opens.
  void listDecks();
  void previewDecks(const QStringList& paths);
  // The view draws with the current choices.
  void showLook();
  void fallBack(const QString& message);
  void store(const QString& key, const QString& value);

  TForm1* window_;
  bool stored_ = false;
  CardLook look_;
  QString deckId_ = "ziduzezov";
  std::unique_ptr<DeckLoader> loader_;
  QMenu* cards_ = nullptr;
  QActionGroup* decks_ = nullptr;
  QAction* ours_ = nullptr;
  QAction* largeIndices_ = nullptr;
  QAction* fourColours_ = nullptr;
  QActionGroup* speeds_ = nullptr;
  QActionGroup* felts_ = nullptr;
  bool listed_ = false;
  QList<QPointer<QAction>> unseen_;  // the decks previewDecks draws, in its order
  std::thread previewer_;
  std::atomic<bool> stopPreviews_ = false;
};
