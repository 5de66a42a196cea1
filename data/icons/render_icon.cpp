// Renders the application's SVG icon at build time into the PNG sizes the icon theme installs,
// and into raw pixels (premultiplied RGBA, 4 bytes a pixel, rows top down) for the program's
// window, which so has nothing to decode at start-up:
//   render_icon ICON.svg SIZE OUT.png|OUT.rgba [SIZE OUT.png|OUT.rgba ...]
// Fails when the SVG does not load or a size comes out empty, so a broken drawing stops the
// build instead of installing blank icons.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

int Usage() {
  std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png|OUT.rgba [SIZE OUT ...]\n");
  return 2;
}

// The share of pixels with any coverage: the icon fills most of its square.
double CoveredShare(const QImage& image) {
  long covered = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) ++covered;
    }
  }
  return double(covered) / (double(image.width()) * image.height());
}

bool SaveRawPixels(const QImage& image, const QString& path) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (int y = 0; y < rgba.height(); ++y) {
    const qint64 row = qint64(rgba.width()) * 4;
    if (file.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), row) != row) return false;
  }
  return file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4 || argc % 2 != 0) return Usage();
  QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: %s is not a drawing the renderer can read\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; i += 2) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 1024) return Usage();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (CoveredShare(image) < 0.5) {
      std::fprintf(stderr, "render_icon: the %d px icon came out almost empty\n", size);
      return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[i + 1]);
    const bool saved = out.endsWith(".rgba") ? SaveRawPixels(image, out) : image.save(out, "PNG");
    if (!saved) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
