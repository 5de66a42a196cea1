// The card decks the desktop installs for every card game, found in the shared data folders:
// share/carddecks/<folder>/index.desktop naming one SVG or SVGZ file (the KDE layout), and SVG or
// SVGZ files under share/aisleriot/cards/ (the GNOME layout).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct DesktopDeck {
  QString id;       // the deck's folder name (KDE) or file name (GNOME): what Cards/Deck stores
  QString name;     // as the deck names itself for the player's language
  QString svgPath;  // the deck's picture file
  QString preview;  // a small picture the deck ships to show it by; empty when none
};

// The folders decks are looked for in: the XDG data home, then the XDG data directories.
QStringList DeckDataDirs();

// Every deck in those folders, by name; a deck id found twice is the first folder's. A folder
// whose description names no picture file that exists is not a deck.
QList<DesktopDeck> FindDesktopDecks(const QStringList& dataDirs, const QString& language);

// The deck of that id, looked up without listing every deck. An id that is not a plain file
// name (a path, "..") names no deck.
std::optional<DesktopDeck> FindDesktopDeck(const QString& id, const QStringList& dataDirs,
                                           const QString& language);
