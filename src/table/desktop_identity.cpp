/*
 * Tells Qt the application's id, version and window icon, using values the build supplies as
 * macros.
 */
#include "table/desktop_identity.h"

#include <QApplication>
#include <QIcon>

// The build passes the application id and the project's version.
const char* ApplicationId() { return ZIDUZEZOV_APPLICATION_ID; }

QIcon ApplicationIcon() {
  QIcon icon;
  // The macro expands to a comma-separated list of sizes; 48, say, would add ":/icons/48.png".
  for (int size : {ZIDUZEZOV_ICON_SIZES}) {
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
  QApplication::setApplicationVersion(QStringLiteral(ZIDUZEZOV_VERSION));
  QApplication::setWindowIcon(ApplicationIcon());
}
