/*
 * Chooses a language from the locale's ordered list, loads its catalogues and installs them. A
 * catalogue that fails to load is left out, and its texts then stay untranslated.
 * InstallTranslations runs these steps and gives the application ownership of the translators.
 */
#include "table/platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QString ChosenLanguage(const QLocale& locale) {
  for (const QString& ui : locale.uiLanguages()) {
    const QString language = ui.section(QLatin1Char('-'), 0, 0).toLower();
    // English ends the search even when a known language follows: en-GB before de gives en.
    if (language == QLatin1String("en") || language == QLatin1String("c")) break;
    // The region has been cut off, so pt could not match pt_BR in the list below.
    if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");
    for (const char* known : kTranslatedLanguages) {
      if (language == QLatin1String(known)) return language;
    }
  }
  return QStringLiteral("en");
}

std::vector<std::unique_ptr<QTranslator>> LoadTranslators(const QString& language) {
  std::vector<std::unique_ptr<QTranslator>> loaded;
  auto own = std::make_unique<QTranslator>();
  if (own->load(QStringLiteral(":/i18n/ziduzezov_%1.qm").arg(language))) {
    loaded.push_back(std::move(own));
  }
  // Qt's own texts (the buttons of its message boxes), from the translations Qt installs.
  auto qt = std::make_unique<QTranslator>();
  if (language != QLatin1String("en") &&
      qt->load(QStringLiteral("qt_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    loaded.push_back(std::move(qt));
  }
  return loaded;
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  const QString language = ChosenLanguage(locale);
  for (std::unique_ptr<QTranslator>& translator : LoadTranslators(language)) {
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
  }
  return language;
}
