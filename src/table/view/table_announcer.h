// What a screen reader is told of the table: which place has the focus and what it is called
// now. The focus is the keyboard cursor's place; while the cursor is hidden it follows the
// cards (the pile the last move went to). A lifted run, a run put back and every move are
// said by renaming the focused place ("Seven of Hearts to column 4") until the focus moves on.
#pragma once

#include <QObject>
#include <QString>

#include "engine/place_facts.h"
#include "model/model.h"

class QWidget;

class TableAnnouncer : public QObject {
  Q_OBJECT

 public:
  TableAnnouncer(QWidget& view, const Model& m);

  // The keyboard cursor is on slot `slot` of pile `pile`; pile 0 hides it.
  void cursorAt(int pile, int slot);

  // The place that has the focus (0: none yet) and what each place is called now.
  int focusPile() const { return focusPile_; }
  QString nameOf(int pile) const;

 signals:
  // Sent with each focus or name change told to assistive technology: the place, what it is
  // called now, and whether the focus moved there.
  void told(int pile, const QString& name, bool focusMoved);

 public slots:
  // Looks at the table after a press, a release, a key or a command: a run lifted or put back,
  // and the cards that arrived somewhere, are said.
  void tableChanged();

 private:
  // Says `text` on pile p: the focus moves there (a focus event) or, already there, the place is
  // renamed (a name change).
  void say(int pile, const QString& text);
  void notify(int pile, bool focusMoved);

  QWidget& view_;
  const Model& m_;
  int cursorPile_ = 0;
  int cursorSlot_ = 0;
  int focusPile_ = 0;
  QString said_;  // what the focused place is called until the focus moves
  PileContents before_{};
  bool held_ = false;
  RunSelection heldRun_;
  int32_t moveCount_ = 0;
  struct GameId {
    int32_t Kind = 0, Variant = 0, Number = 0;
    bool operator==(const GameId&) const = default;
  } game_;
};
