// A second start brings the running window back from the task bar, in front and focused.
#include "table/platform/raise_window.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

namespace {

TEST(RaiseWindow, AMinimisedWindowComesBackFocusedAsItWas) {
  for (const Qt::WindowState before : {Qt::WindowNoState, Qt::WindowMaximized}) {
    SCOPED_TRACE(before);
    QMainWindow window;
    window.setWindowState(before);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMainWindow other;  // has the focus meanwhile
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));

    RaiseWindow(&window, "token-1");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.windowState() & ~Qt::WindowActive, before) << "kept maximised";
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"))
        << "a token is not left for programs started later";
  }
}

}  // namespace
