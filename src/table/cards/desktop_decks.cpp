/*
 * Finds card decks in the data folders, either as a folder whose description names a picture or as
 * a bare picture file. FindDesktopDecks() lists them and FindDesktopDeck() resolves a single id,
 * both building their results with KdeDeck() and GnomeDeck(). Both take the folders in the order
 * given and try the KDE layout first within each, so they settle a clash of ids the same way.
 * DeckDataDirs() puts the user's own folder ahead of the shared ones.
 */
#include "table/cards/desktop_decks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// A deck id is one plain file name: nothing that could lead out of the deck folders.
bool PlainName(const QString& id) {
  return !id.isEmpty() && id != "." && id != ".." && !id.contains('/') && !id.contains('\\') &&
         !id.contains(QChar(0));
}

bool IsSvgName(const QString& name) {
  return name.endsWith(".svg", Qt::CaseInsensitive) || name.endsWith(".svgz", Qt::CaseInsensitive);
}

// The value of `key` in the description's deck group for the language: Name[de_DE], then
// Name[de], then Name.
QString DescriptionValue(const QList<std::pair<QString, QString>>& entries, const QString& key,
                         const QString& language) {
  QStringList wanted;
  if (!language.isEmpty()) {
    wanted << key + "[" + language + "]";
    const qsizetype cut = language.indexOf(QRegularExpression("[_@.]"));
    // For "de_DE@euro" the first separator is at 2, so "Name[de]" follows "Name[de_DE@euro]". A
    // separator at 0 would leave no language to look for.
    if (cut > 0) wanted << key + "[" + language.left(cut) + "]";
  }
  wanted << key;
  // Keys are the outer loop, so the closer language wins wherever it stands in the file; of two
  // equal keys the first entry wins.
  for (const QString& want : wanted) {
    for (const auto& [k, v] : entries) {
      if (k == want) return v;
    }
  }
  return {};
}

// A KDE deck: a folder whose index.desktop names the picture file beside it.
std::optional<DesktopDeck> KdeDeck(const QString& folder, const QString& id,
                                   const QString& language) {
  QFile description(folder + "/index.desktop");
  // The limit of 1 MiB keeps an oversized file from being gathered in memory. A missing file has
  // size 0 and is turned away by open().
  if (description.size() > (1 << 20) || !description.open(QIODevice::ReadOnly)) return {};
  QList<std::pair<QString, QString>> entries;
  bool inDeck = false;
  while (!description.atEnd()) {
    const QString line = QString::fromUtf8(description.readLine()).trimmed();
    if (line.startsWith('[')) {
      // Any other group header switches collecting off until the next accepted one. Entries of
      // both accepted groups share one list, in file order.
      inDeck = line == "[KDE Backdeck]" || line == "[Desktop Entry]";
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    // eq <= 0 drops lines without "=" as well as those with nothing before it.
    if (!inDeck || eq <= 0 || line.startsWith('#')) continue;
    entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
  }
  const QString svg = DescriptionValue(entries, "SVG", QString());
  // The name comes from the description file, so it must be a plain one: "../other.svg" is refused
  // rather than followed out of the folder.
  if (!PlainName(svg) || !IsSvgName(svg) || !QFileInfo(folder + "/" + svg).isFile()) return {};
  DesktopDeck deck;
  deck.id = id;
  deck.name = DescriptionValue(entries, "Name", language);
  if (deck.name.isEmpty()) deck.name = id;
  deck.svgPath = folder + "/" + svg;
  const QString preview = DescriptionValue(entries, "Preview", QString());
  // A preview that is missing or badly named is left empty and does not cost the deck its place.
  if (PlainName(preview) && QFileInfo(folder + "/" + preview).isFile()) {
    deck.preview = folder + "/" + preview;
  }
  return deck;
}

// A GNOME deck is one file; its name is the file's, in words: anglo_modern.svgz is
// "Anglo Modern".
DesktopDeck GnomeDeck(const QString& path, const QString& id) {
  // Both callers have checked the ending, so there is a dot to cut at.
  QString base = id.left(id.lastIndexOf('.'));
  base.replace('_', ' ').replace('-', ' ');
  QStringList words = base.split(' ', Qt::SkipEmptyParts);
  // Skipping empty parts above ensures that each word has a first letter. A file called just
  // ".svg" leaves no words and is shown under its id.
  for (QString& word : words) word[0] = word[0].toUpper();
  return DesktopDeck{id, words.isEmpty() ? id : words.join(' '), path, QString()};
}

}  // namespace

QStringList DeckDataDirs() {
  // As the XDG rules have it: relative paths are ignored, the defaults stand in for unset ones.
  QStringList dirs;
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  // An unset variable reads as empty, which is not absolute, so it takes the default as a relative
  // path does. Without an absolute home either, no user folder is listed.
  if (!QDir::isAbsolutePath(home) && QDir::isAbsolutePath(QDir::homePath())) {
    home = QDir::homePath() + "/.local/share";
  }
  if (QDir::isAbsolutePath(home)) dirs << home;
  QString shared = qEnvironmentVariable("XDG_DATA_DIRS");
  if (shared.isEmpty()) shared = "/usr/local/share:/usr/share";
  for (const QString& dir : shared.split(':', Qt::SkipEmptyParts)) {
    if (QDir::isAbsolutePath(dir) && !dirs.contains(dir)) dirs << dir;
  }
  return dirs;
}

QList<DesktopDeck> FindDesktopDecks(const QStringList& dataDirs, const QString& language) {
  QList<DesktopDeck> decks;
  QSet<QString> seen;
  auto add = [&](std::optional<DesktopDeck> deck) {
    // The first deck with an id is kept, which lets an earlier folder override a later one.
    if (!deck || seen.contains(deck->id)) return;
    seen.insert(deck->id);
    decks.append(*deck);
  };
  for (const QString& dir : dataDirs) {
    const QDir kde(dir + "/carddecks");
    for (const QString& folder : kde.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      add(KdeDeck(kde.filePath(folder), folder, language));
    }
    const QDir gnome(dir + "/aisleriot/cards");
    for (const QString& file : gnome.entryList(QDir::Files, QDir::Name)) {
      if (IsSvgName(file)) add(GnomeDeck(gnome.filePath(file), file));
    }
  }
  // Being stable, the sort leaves decks with equal names in the order they were found.
  std::stable_sort(decks.begin(), decks.end(), [](const DesktopDeck& a, const DesktopDeck& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return decks;
}

std::optional<DesktopDeck> FindDesktopDeck(const QString& id, const QStringList& dataDirs,
                                           const QString& language) {
  // The id is pasted into paths below, so this check must come before any lookup.
  if (!PlainName(id)) return {};
  for (const QString& dir : dataDirs) {
    if (std::optional<DesktopDeck> deck = KdeDeck(dir + "/carddecks/" + id, id, language)) {
      return deck;
    }
    const QString file = dir + "/aisleriot/cards/" + id;
    if (IsSvgName(id) && QFileInfo(file).isFile()) return GnomeDeck(file, id);
  }
  return {};
}
