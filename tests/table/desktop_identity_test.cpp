// The running game names the desktop entry it is installed under, reports the version its
// window shows, and carries its icon in every size the icon theme installs.
#include "table/desktop_identity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include "table/main_window.h"

namespace {

TEST(DesktopIdentity, NamesTheInstalledEntryAndTheVersionTheWindowShows) {
  SetDesktopIdentity();
  // The desktop entry, the icons and the metadata are installed under this name.
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.ziduzezov.Ziduzezov");
  TForm1 form{Pace::Instant};
  EXPECT_EQ(form.windowTitle(), "Ziduzezov " + QApplication::applicationVersion());
}

TEST(DesktopIdentity, TheWindowIconHasEveryInstalledSizeDrawn) {
  SetDesktopIdentity();
  const QIcon icon = QApplication::windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(sizes.contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // A rounded square of felt: the corner clear, the middle covered.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
  }
}

}  // namespace
