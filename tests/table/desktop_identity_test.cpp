// The running game names the desktop entry it is installed under, reports the version its
// window shows, and carries its icon in the sizes task bars take from a window.
#include "table/platform/desktop_identity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include "table/window/main_window.h"

namespace {

TEST(DesktopIdentity, NamesTheInstalledEntryAndTheVersionTheWindowShows) {
  SetDesktopIdentity();
  // The desktop entry, the icons and the metadata are installed under this name.
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.ziduzezov.Ziduzezov");
  TForm1 form{Pace::Instant};
  EXPECT_EQ(form.windowTitle(), "Ziduzezov " + QApplication::applicationVersion());
}

TEST(DesktopIdentity, TheWindowIconIsDrawnInTheSizesTaskBarsTake) {
  SetDesktopIdentity();
  const QIcon icon = QApplication::windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : {16, 32, 48, 64}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(sizes.contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // A rounded square of felt, its corner clear, and the red heart of the ace in front, whose
    // middle lies at (158, 134) of the drawing's 256.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    const QRgb heart = image.pixel(158 * size / 256, 134 * size / 256);
    EXPECT_EQ(qAlpha(heart), 255);
    EXPECT_GT(qRed(heart), 2 * qGreen(heart));
    EXPECT_GT(qRed(heart), 2 * qBlue(heart));
  }
}

}  // namespace
