/*
 * Keeps the rendered card images of a deck on disk, so that they can be read back instead of drawn
 * again. A file is a 48-byte header followed by the raw pixels of the cards, packed without gaps.
 * DeckCacheFile names it by deck and size, and StampOf describes the state of the deck's SVG.
 * ReadDeckCache returns nothing unless length, header, stamp and checksum match what the caller
 * expects, so a changed SVG makes the old file count as absent.
 */
#include "table/cards/deck_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

#include "table/cards/deck_render.h"

namespace {

constexpr char kMagic[8] = {'Z', 'D', 'Z', 'D', 'E', 'C', 'K', '1'};

// Copied to and from the file as raw memory, so the numbers are in the machine's own byte order. A
// change to the layout or the pixel format needs a new kMagic, else an older file could still
// match.
struct Header {
  char magic[8];
  quint32 width;
  quint32 height;
  quint32 count;
  quint32 reserved;
  qint64 stampBytes;
  qint64 stampModifiedMs;
  quint64 checksum;
};
static_assert(sizeof(Header) == 48);

// A fast 64-bit hash of the pixels, enough to tell a damaged file.
quint64 Checksum(const char* data, qsizetype size) {
  quint64 h = 0x9e3779b97f4a7c15ull ^ static_cast<quint64>(size);
  qsizetype i = 0;
  for (; i + 8 <= size; i += 8) {
    quint64 word;
    std::memcpy(&word, data + i, 8);
    h = (h ^ word) * 0x100000001b3ull;
    // Multiplication carries only towards higher bits; this shift brings them back into the lower
    // ones.
    h ^= h >> 29;
  }
  // The bytes that fill no whole word: 20 bytes make two words and four single steps.
  for (; i < size; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ull;
  return h;
}

qsizetype CardBytes(QSize size) { return qsizetype(size.width()) * size.height() * 4; }

}  // namespace

QString DeckCacheDir() {
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!QDir::isAbsolutePath(cache)) {
    const QString home = QDir::homePath();
    // An empty result means there is no cache folder to use; a relative path would depend on the
    // current directory.
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) return {};
    cache = home + "/.cache";
  }
  return cache + "/ziduzezov";
}

QString DeckCacheFile(const QString& cacheDir, const QString& deckId, QSize deviceSize) {
  QString plain;
  for (const QChar c : deckId) {
    if (plain.size() >= 40) break;
    plain += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar('_');
  }
  // Ids that differ only in replaced characters, such as a/b and a_b, or after the fortieth share
  // the plain part; the hash of the full id keeps their files apart.
  const QByteArray hash =
      QCryptographicHash::hash(deckId.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  const QString name = QString("deck-%1-%2-%3x%4.cards")
                           .arg(plain, QString::fromLatin1(hash))
                           .arg(deviceSize.width())
                           .arg(deviceSize.height());
  return QDir(cacheDir).filePath(name);
}

DeckStamp StampOf(const QString& svgPath) {
  const QFileInfo info(svgPath);
  return DeckStamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
}

std::optional<QList<QImage>> ReadDeckCache(const QString& file, QSize deviceSize,
                                           const DeckStamp& stamp) {
  QFile in(file);
  const qsizetype cardBytes = CardBytes(deviceSize);
  const qsizetype expected = qsizetype(sizeof(Header)) + cardBytes * kDeckCardCount;
  if (deviceSize.isEmpty() || in.size() != expected || !in.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = in.readAll();
  // Checked again, as the file may have changed or the read fallen short since its size was taken.
  if (bytes.size() != expected) return {};
  Header h;
  std::memcpy(&h, bytes.constData(), sizeof h);
  const char* pixels = bytes.constData() + sizeof h;
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.width != quint32(deviceSize.width()) ||
      h.height != quint32(deviceSize.height()) || h.count != quint32(kDeckCardCount) ||
      h.stampBytes != stamp.bytes || h.stampModifiedMs != stamp.modifiedMs ||
      h.checksum != Checksum(pixels, cardBytes * kDeckCardCount)) {
    return {};
  }
  QList<QImage> cards;
  cards.reserve(kDeckCardCount);
  for (int k = 0; k < kDeckCardCount; ++k) {
    QImage card(deviceSize, QImage::Format_ARGB32_Premultiplied);
    // The file packs its rows, while a QImage has its own line stride, so rows are copied one by
    // one. For cards of 100 x 145, cardBytes is 58000 and row 3 of card 2 starts at 2 * 58000 + 3
    // * 400 = 117200.
    for (int y = 0; y < deviceSize.height(); ++y) {
      std::memcpy(card.scanLine(y), pixels + k * cardBytes + qsizetype(y) * deviceSize.width() * 4,
                  size_t(deviceSize.width()) * 4);
    }
    cards.append(std::move(card));
  }
  return cards;
}

bool WriteDeckCache(const QString& file, QSize deviceSize, const DeckStamp& stamp,
                    const QList<QImage>& cards) {
  if (cards.size() != kDeckCardCount || deviceSize.isEmpty()) return false;
  const qsizetype cardBytes = CardBytes(deviceSize);
  QByteArray pixels;
  pixels.reserve(cardBytes * kDeckCardCount);
  for (const QImage& card : cards) {
    const QImage exact = card.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (exact.size() != deviceSize) return false;
    for (int y = 0; y < deviceSize.height(); ++y) {
      pixels.append(reinterpret_cast<const char*>(exact.constScanLine(y)), deviceSize.width() * 4);
    }
  }
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.width = quint32(deviceSize.width());
  h.height = quint32(deviceSize.height());
  h.count = quint32(kDeckCardCount);
  h.stampBytes = stamp.bytes;
  h.stampModifiedMs = stamp.modifiedMs;
  h.checksum = Checksum(pixels.constData(), pixels.size());
  // Only the player may read the folder, as with the other files the game keeps.
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
  QFile::setPermissions(QFileInfo(file).absolutePath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  out.write(reinterpret_cast<const char*>(&h), sizeof h);
  out.write(pixels);
  // QSaveFile writes to a temporary file, and commit renames it over the old one. A failed write
  // makes commit return false, so the two writes above need no test of their own.
  return out.commit();
}
