// The player's language: the program's own catalogue (built in) and Qt's for its dialogs'
// buttons, chosen once at start from the languages the desktop asks for.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

class QCoreApplication;

// The languages the program speaks besides English, as its catalogues are named.
inline constexpr const char* kTranslatedLanguages[] = {"de", "fr", "es", "it", "pt_BR", "pl", "ru"};

// The catalogue for the first of the locale's languages the program speaks, or "en" when
// English (or the C locale) comes first or none is spoken: "de" for de-AT, "pt_BR" for any
// Portuguese.
QString ChosenLanguage(const QLocale& locale);

// The catalogues of a language, loaded: the program's own (for English only its plural forms,
// "1 card" / "2 cards") and Qt's from where Qt keeps its translations, when it has them.
std::vector<std::unique_ptr<QTranslator>> LoadTranslators(const QString& language);

// Installs the catalogues of the locale's language into the application, once, at start.
// Returns the language chosen.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
