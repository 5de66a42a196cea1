// The real window on the offscreen platform, driven with QTest mouse and key events.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <optional>
#include <vector>

#include "games/menu.h"
#include "model/model.h"
#include "table/view/table_geometry.h"
#include "table/view/table_view.h"
#include "table/window/main_window.h"

class TableWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.resize(1200, 900);
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    ASSERT_EQ(view().devicePixelRatioF(), 1.0);  // pixel checks compare pictures one to one
  }

  Model& m() { return form_.model(); }
  TableView& view() { return form_.view(); }

  QAction* action(const char* name) {
    auto* a = form_.findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  QToolButton* button(const char* name) {
    auto* b = form_.findChild<QToolButton*>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
  }

  // Deals the game of a menu entry with a chosen number, as "Restart Game" would.
  void deal(const char* entry, int number) {
    action(entry)->trigger();
    m().GameNumber = number;
    action("RestartGame1")->trigger();
  }

  // A point on the strip of a card that a fanned column leaves visible.
  QPoint onCard(int card) {
    const Sprite& s = m().Sprites[card < 0 ? -card : card];
    return ViewRect(s).topLeft() + QPoint(30, 8);
  }

  void press(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(&view(), b, {}, at);
  }
  void moveTo(QPoint at) { QTest::mouseMove(&view(), at); }
  void release(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(&view(), b, {}, at);
  }
  void drag(QPoint from, QPoint to) {
    press(from);
    moveTo(from + QPoint(4, 4));
    moveTo(to);
    release(to);
  }

  // Whether the view shows the middle of a card picture (the corners may let the felt through)
  // in the given view rectangle.
  bool showsCard(const QImage& table, const QRect& at, const QPixmap& picture) {
    const QImage card = picture.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = table.convertToFormat(QImage::Format_RGB32);
    for (int y = 8; y < kCardHeight - 8; ++y) {
      for (int x = 8; x < kCardWidth - 8; ++x) {
        if (shown.pixel(at.x() + x, at.y() + y) != card.pixel(x, y)) return false;
      }
    }
    return true;
  }

  TForm1 form_{Pace::Instant};
};

// The cards of every pile, bottom first; slots above a pile's count mean nothing and are left out.
inline std::vector<std::vector<int>> Layout(const Model& m) {
  std::vector<std::vector<int>> piles;
  for (const Pile& p : m.Piles)
    piles.emplace_back(p.Slot.begin() + 1, p.Slot.begin() + 1 + p.Count);
  return piles;
}

// Sol: a face-up column top that the rules let go onto another column's top
// (one rank lower, the other colour).
struct ColumnMove {
  int from;
  int to;
};
inline std::optional<ColumnMove> SolColumnMove(const Model& m) {
  auto red = [&](int card) { return Suit(m, card) >= 3; };
  for (int p = 7; p <= 13; ++p) {
    for (int q = 7; q <= 13; ++q) {
      const int c = TopCard(m, p);
      const int t = TopCard(m, q);
      if (p != q && c > 0 && t > 0 && Rank(m, c) + 1 == Rank(m, t) && red(c) != red(t)) {
        return ColumnMove{p, q};
      }
    }
  }
  return std::nullopt;
}

// A point on a card's uncovered corner, in view coordinates at Actual Size.
inline QPoint CardCorner(const Model& m, int card) {
  return ViewRect(m.Sprites[card < 0 ? -card : card]).topLeft() + QPoint(30, 8);
}

// Deals Sol 1 from game number 1 on until a deal offers a column move, and plays it with the
// mouse; the history then holds that one move.
inline void PlayFirstSolColumnMove(TForm1& form) {
  Model& m = form.model();
  for (int number = 1; number < 200; ++number) {
    form.play([number](Model& model, Screen& screen) {
      model.GameNumber = number;
      RestartGame1Click(model, screen);
    });
    if (const std::optional<ColumnMove> move = SolColumnMove(m)) {
      QTest::mousePress(&form.view(), Qt::LeftButton, {}, CardCorner(m, TopCard(m, move->from)));
      QTest::mouseMove(&form.view(), CardCorner(m, TopCard(m, move->to)));
      QTest::mouseRelease(&form.view(), Qt::LeftButton, {}, CardCorner(m, TopCard(m, move->to)));
      return;
    }
  }
}
