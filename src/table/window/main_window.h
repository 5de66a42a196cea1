// TForm1: the one window of the game. It owns the model, shows the table in its central view,
// and runs the engine's handlers from the menu, the tool bar and the keyboard.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/command_gate.h"
#include "model/model.h"
#include "table/dialogs/game_number_dialog.h"
#include "table/view/window_screen.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class DealChooser;
class StatisticsKeeper;
class TableView;
enum class ViewSize;
class TableWriter;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // stateFile: where the table is saved at exit and read at start; none (the tests' default)
  // deals a new game at start and saves nothing.
  explicit TForm1(Pace pace = Pace::RealTime,
                  std::optional<std::filesystem::path> stateFile = std::nullopt,
                  QWidget* parent = nullptr);

  Model& model() { return m_; }
  TableView& view() { return *view_; }
  StatisticsKeeper& statistics() { return *statistics_; }
  DealChooser& dealChooser() { return *dealChooser_; }

  // Runs a handler of the engine on the model, then shows what it changed: the table, the
  // title button, the DEAL item and the autoplay switch. The engine's GateCommand decides
  // first: commands on the table that arrive while a card is held by the mouse are ignored, so
  // they cannot pull a pile from under the lifted run, and a new deal ends any press first.
  void play(const std::function<void(Model&, Screen&)>& handler, Command command = Command::Play);

  // The View choice is read from the settings file (Fit to Window when it holds none) and each
  // later choice is stored there. Without this call (the tests' default) the table starts at
  // Actual Size and nothing is stored.
  void useViewSettings();

  // Exit button and closing the window: the table is saved before the program ends. When the
  // save fails the player chooses: try again, quit without saving, or go back to the game
  // (false: the window stays open). A close that arrives while a command runs (in a dialog of
  // its own) is carried out when the command has finished; false until then.
  bool FormClose();

  // A termination signal: closes as FormClose does but asks no one (one try at saving, a
  // failure written to standard error), and ends the program's event loops.
  void endOnSignal();

 signals:
  // The table is at rest: a command, a gesture of the mouse or the start-up deal or restore has
  // finished with its animations and no card is held. What watches the table (saving as you
  // play, the won test, the solver) starts from here.
  void tableSettled();
  // A command is about to run (before its handler), or a card has been lifted: the table is
  // not at rest until the next tableSettled.
  void tableBusy();
  // A command of the menu, the tool bar or the keys is about to run.
  void commandStarted();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMainMenu();
  // A file of ours beside the saved table; none when no table is saved (the tests' default).
  std::optional<std::filesystem::path> besideStateFile(const char* name) const;
  void buildToolBar();
  void buildViewMenu(QMenuBar* bar);
  // Shows the table at that size, checks its item and stores the choice where settings are used.
  void chooseViewSize(ViewSize size);
  // Shows the model's title text, DEAL item and autoplay switch on the window's controls.
  void showChrome();
  // After the view handled a press or a release: the chrome, and tableSettled once no card is held.
  void viewChanged();
  // Hands the settled table to the writer thread (no card held, nothing to write otherwise).
  void saveAsYouPlay();

  Model m_;
  std::optional<std::filesystem::path> stateFile_;
  TableWriter* writer_ = nullptr;
  int playing_ = 0;  // commands under way (one waits in a dialog of its own)
  bool closeAfterPlay_ = false;
  bool endingOnSignal_ = false;
  GameNumberHistory gameNumbers_;
  TableView* view_;
  // The statistics, the status bar and the celebration of a win; kept beside the saved table.
  StatisticsKeeper* statistics_ = nullptr;
  DealChooser* dealChooser_ = nullptr;
  bool shown_ = false;
  QAction* deal_ = nullptr;
  QAction* autoplay_ = nullptr;
  QToolButton* titlos_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* settingsMenu_ = nullptr;
  QAction* fitToWindow_ = nullptr;
  QAction* actualSize_ = nullptr;
  bool viewSettings_ = false;
  QToolButton* fanariAutoplay_ = nullptr;
  QToolButton* fanariRed_ = nullptr;
  QToolButton* fanariGreen_ = nullptr;
};
