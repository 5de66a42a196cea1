#include "table/platform/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstring>

// The build passes the application id, the project's version and the window icon's sizes.
const char* ApplicationId() { return ZIDUZEZOV_APPLICATION_ID; }

QIcon WindowIcon() {
  QIcon icon;
  for (int size : {ZIDUZEZOV_WINDOW_ICON_SIZES}) {
    // Premultiplied RGBA rows, stored uncompressed: copied, not decoded.
    const QResource pixels(QStringLiteral(":/icons/%1.rgba").arg(size));
    QImage image(size, size, QImage::Format_RGBA8888_Premultiplied);
    if (pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != image.sizeInBytes()) {
      continue;
    }
    std::memcpy(image.bits(), pixels.data(), image.sizeInBytes());
    icon.addPixmap(QPixmap::fromImage(std::move(image)));
  }
  return icon;
}

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
  QApplication::setApplicationVersion(QStringLiteral(ZIDUZEZOV_VERSION));
  QApplication::setWindowIcon(WindowIcon());
}
