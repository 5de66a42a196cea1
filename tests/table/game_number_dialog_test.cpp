/*
 * Turns typed text into a game number, remembers the texts, and checks that the dialog deals the
 * chosen game. SelectGame and AskGameNumber run modal windows and return only when these close, so
 * each dialog test first builds a ModalPlayer, whose timer acts from inside that wait. Its steps
 * are queued in the order the windows come up, and a rejected text puts a message between two
 * number dialogs. After the call the test looks at the model, the history and whether steps are
 * left over.
 */
#include "table/dialogs/game_number_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "games/new_game.h"

namespace {

TEST(TextToInteger, ReadsLikeThePlatformConversion) {
  // The two results are kept apart because a text can convert and still be refused: "-5" gives -5
  // but no accepted number, while "12x" gives 12 from its leading digits and is accepted. An empty
  // accepted means refused.
  struct Case {
    const char* text;
    int32_t value;
    std::optional<int32_t> accepted;
  };
  const Case cases[] = {
      {"7", 7, 7},
      {"00007", 7, 7},
      {"000007", 7, std::nullopt},  // six characters
      {"12x", 12, 12},
      {"", 0, std::nullopt},
      {"0", 0, std::nullopt},
      {"-5", -5, std::nullopt},
      {"$1F", 31, 31},
      {"0x10", 16, 16},
      {"0X1f", 31, 31},
      {"abc", 0, std::nullopt},
      {"  42", 42, 42},
      {"+99", 99, 99},
      {"99999", 99999, 99999},
      {"$FFFF", 65535, 65535},
      {"$1869F", 99999, std::nullopt},  // six characters
      {"0x", 0, std::nullopt},
      {"- 5", 0, std::nullopt},
      {"4 2", 4, 4},
      {"2147483647", 2147483647, std::nullopt},
      {"-2147483648", -2147483647 - 1, std::nullopt},
      {"99999999999", 999999999, std::nullopt},  // the digit that would overflow ends it
      {"1\xC3\xA9\xC3\xA9\xC3\xA9", 1, 1},       // four characters in seven bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextToInteger(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(AcceptedGameNumber(c.text), c.accepted) << '"' << c.text << '"';
  }
}

TEST(RememberGameNumber, KeepsEachTextOnceAndAtMost2000) {
  GameNumberHistory history;
  // Texts are compared as written, not by value, so "07" joins "7", and the empty text is kept
  // once like the others.
  for (const char* text : {"7", "12x", "7", "", "07", ""}) RememberGameNumber(history, text);
  EXPECT_EQ(history.Entries, (std::vector<std::string>{"7", "12x", "", "07"}));
  // Four entries are already there, so the first 1996 of these texts fit, 1000 to 2995. A full
  // list drops new texts and keeps the old ones, which is why the last entry is 1000 + 1995.
  for (int i = 0; i < 3000; ++i) RememberGameNumber(history, std::to_string(1000 + i));
  ASSERT_EQ(history.Entries.size(), kGameNumberHistorySize);
  EXPECT_EQ(history.Entries.back(), std::to_string(1000 + 1995));
}

// Plays the player's part in the modal windows that come up, one step per window, and notes
// what each showed.
class ModalPlayer {
 public:
  using Step = std::function<void(QWidget*)>;

  explicit ModalPlayer(std::deque<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    // The timer needs a running event loop to fire, and the modal window under test supplies it.
    timer_.start(5);
  }
  bool Done() const { return steps_.empty(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->property("played").toBool() || steps_.empty()) return;
    // The mark keeps a window that is still open at a later tick from using up the step meant for
    // the next window.
    modal->setProperty("played", true);
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
  }

  std::deque<Step> steps_;
  QTimer timer_;
};

// A dialog step: checks the list offered, types text and presses OK (or Cancel).
ModalPlayer::Step Enter(QString text, QStringList expected_list = {}, bool ok = true) {
  // The copies are needed because the step runs long after Enter has returned.
  return [=](QWidget* modal) {
    auto* box = modal->findChild<QComboBox*>("GameNumberBox");
    ASSERT_NE(box, nullptr) << "not the game number dialog";
    // The list is compared in order, before this step's own text is entered, so it shows what
    // earlier rounds left behind.
    QStringList offered;
    for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
    EXPECT_EQ(offered, expected_list);
    EXPECT_EQ(box->currentText(), "");
    box->lineEdit()->setText(text);
    QTest::mouseClick(modal->findChild<QPushButton*>(ok ? "OK" : "Cancel"), Qt::LeftButton);
  };
}

ModalPlayer::Step ExpectRangeMessage() {
  return [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "not a message box";
    EXPECT_EQ(box->text(), kGameNumberRangeMessage);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->button(QMessageBox::Ok)->click();
  };
}

class SelectGameTest : public ::testing::Test {
 protected:
  SelectGameTest() {
    FormShow(m_, screen_, [](Model&) { return false; });
    // Kind and variant are set without a deal. SelectGame has to take both from the model as they
    // stand.
    m_.GameKind = kFreeCell;
    m_.GameVariant = 3;
  }
  // A game of the current kind and variant dealt with number, for comparison.
  Model Dealt(int32_t number) {
    // Dealing on a copy leaves m_ untouched, and the same kind, variant and number give the same
    // piles, which the comparisons rely on.
    Model m = m_;
    m.GameNumber = number;
    NewGame(m, screen_);
    return m;
  }

  SilentScreen screen_;
  Model m_;
  GameNumberHistory history_;
};

TEST_F(SelectGameTest, DealsTheNumberInTheCurrentKindAndVariant) {
  const Model expected = Dealt(7);
  ModalPlayer player({Enter("7")});
  EXPECT_TRUE(SelectGame(nullptr, m_, screen_, history_));
  EXPECT_TRUE(player.Done());
  EXPECT_EQ(m_.GameNumber, 7);
  EXPECT_EQ(m_.GameKind, kFreeCell);
  EXPECT_EQ(m_.GameVariant, 3);
  EXPECT_TRUE(m_.Piles == expected.Piles);

  // The second round shares the history, so "7" is offered. "00007" is a new text for the list but
  // reads as 7, so the piles are the same again.
  ModalPlayer again({Enter("00007", {"7"})});
  EXPECT_TRUE(SelectGame(nullptr, m_, screen_, history_));
  EXPECT_TRUE(again.Done());
  EXPECT_EQ(history_.Entries, (std::vector<std::string>{"7", "00007"}));
  EXPECT_TRUE(m_.Piles == expected.Piles);
}

TEST_F(SelectGameTest, RejectedTextsBringTheMessageAndStayInTheList) {
  const Model expected = Dealt(12);
  // Five refusals and one accepted text make eleven steps. Each refused text, the empty one too,
  // is in the list of the next dialog. That dialog has to be a new widget: a reused one would
  // still carry the played mark, and the player would leave it open.
  ModalPlayer player({
      Enter(""),
      ExpectRangeMessage(),
      Enter("0", {""}),
      ExpectRangeMessage(),
      Enter("-5", {"", "0"}),
      ExpectRangeMessage(),
      Enter("000007", {"", "0", "-5"}),
      ExpectRangeMessage(),
      Enter("abc", {"", "0", "-5", "000007"}),
      ExpectRangeMessage(),
      Enter("12x", {"", "0", "-5", "000007", "abc"}),
  });
  EXPECT_TRUE(SelectGame(nullptr, m_, screen_, history_));
  EXPECT_TRUE(player.Done());
  EXPECT_EQ(m_.GameNumber, 12);
  EXPECT_TRUE(m_.Piles == expected.Piles);
}

TEST_F(SelectGameTest, CancelLeavesTheGameAlone) {
  history_.Entries = {"31"};
  const Model before = m_;
  // The typed 45 must reach neither the model nor the history, since only OK records a text.
  ModalPlayer player({Enter("45", {"31"}, /*ok=*/false)});
  EXPECT_FALSE(SelectGame(nullptr, m_, screen_, history_));
  EXPECT_TRUE(player.Done());
  EXPECT_TRUE(m_ == before);
  EXPECT_EQ(history_.Entries, (std::vector<std::string>{"31"}));

  // Closing the window without a button counts as Cancel.
  ModalPlayer closed({[](QWidget* modal) { modal->close(); }});
  EXPECT_FALSE(SelectGame(nullptr, m_, screen_, history_));
  EXPECT_TRUE(m_ == before);
}

TEST_F(SelectGameTest, ChoosingFromTheListReplaysThatNumber) {
  history_.Entries = {"5", "4711"};
  const Model expected = Dealt(4711);
  ModalPlayer player({[](QWidget* modal) {
    auto* box = modal->findChild<QComboBox*>("GameNumberBox");
    // Index 1 is "4711". It is already in the list, so accepting it adds no second entry.
    box->setCurrentIndex(1);
    QTest::keyClick(box, Qt::Key_Return);  // Return in the box presses OK
  }});
  EXPECT_TRUE(SelectGame(nullptr, m_, screen_, history_));
  EXPECT_TRUE(player.Done());
  EXPECT_EQ(m_.GameNumber, 4711);
  EXPECT_TRUE(m_.Piles == expected.Piles);
  EXPECT_EQ(history_.Entries, (std::vector<std::string>{"5", "4711"}));
}

TEST(AskGameNumber, BuildsTheSmallFixedDialog) {
  GameNumberHistory history;
  ModalPlayer player({[](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Select a Game number");
    EXPECT_EQ(modal->size(), QSize(237, 97));
    EXPECT_EQ(modal->minimumSize(), modal->maximumSize());
    auto* box = modal->findChild<QComboBox*>("GameNumberBox");
    auto* ok = modal->findChild<QPushButton*>("OK");
    auto* cancel = modal->findChild<QPushButton*>("Cancel");
    ASSERT_TRUE(box && ok && cancel);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->geometry(), QRect(30, 15, 177, 24));
    EXPECT_EQ(ok->geometry(), QRect(30, 55, 81, 26));
    EXPECT_EQ(cancel->geometry(), QRect(126, 55, 81, 26));
    // An editable box has child widgets of its own in the focus chain, so the walk goes on until
    // it leaves the box.
    QWidget* after_box = box->nextInFocusChain();
    while (box->isAncestorOf(after_box)) after_box = after_box->nextInFocusChain();
    EXPECT_EQ(after_box, ok);  // tab order: box, OK, Cancel
    EXPECT_EQ(ok->nextInFocusChain(), cancel);
    EXPECT_EQ(box->currentText(), "4");
    QTest::keyClick(modal, Qt::Key_Escape);
  }});
  // Escape gives no number, and the suggested "4" is not remembered either.
  EXPECT_EQ(AskGameNumber(nullptr, "Select a Game number", "4", history), std::nullopt);
  EXPECT_TRUE(player.Done());
  EXPECT_TRUE(history.Entries.empty());
}

}  // namespace
