// How to Play: a window of its own, beside the table and not modal, with the rules of every
// game kind. It shows the game being played and follows the table when another game is dealt;
// the other games are one click away in the list at its side.
#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;
class QTextBrowser;

class RulesWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RulesWindow(QWidget* parent = nullptr);

  // Shows the rules of kind, as chosen in the list.
  void showKind(int32_t kind);
  int32_t shownKind() const { return shown_; }

  // How to Play was chosen while the table plays kind: its rules, whatever the list showed.
  void openOn(int32_t kind);

  // The table now plays kind: shows its rules when it differs from the game last followed, so a
  // player reading another game's rules keeps them until the game on the table changes.
  void followGame(int32_t kind);

 private:
  QListWidget* games_;
  QTextBrowser* text_;
  int32_t shown_ = 0;
  int32_t followed_ = 0;
};

// The rules of a kind as the window shows them (rich text), for the window and its tests.
QString RulesHtml(int32_t kind);
