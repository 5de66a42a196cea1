// The translation catalogues against the code and against themselves: every text of the code in
// every catalogue and nothing more, every message translated, and each translation keeping the
// placeholders and the mnemonic of its English text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace {

const QString kRefresh =
    "Run `make translations` (lupdate over src/) and translate what it marks unfinished in "
    "translations/*.ts.";

struct Message {
  QString context;
  QString source;
  QString comment;
  bool numerus = false;
  bool unfinished = false;   // also vanished and obsolete: no longer in the code
  QString kind;              // the translation's type attribute
  QStringList translations;  // the one translation, or every plural form
};

struct Catalogue {
  QString language;
  std::vector<Message> messages;
};

Catalogue ReadCatalogue(const QString& path) {
  Catalogue catalogue;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      catalogue.language = xml.attributes().value("language").toString();
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      if (!message.source.isNull()) catalogue.messages.push_back(message);
      message = Message{};
      message.context = context;
      message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      message.comment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      message.kind = xml.attributes().value("type").toString();
      message.unfinished = !message.kind.isEmpty();
      if (!message.numerus) message.translations << xml.readElementText();
    } else if (name == QLatin1String("numerusform")) {
      message.translations << xml.readElementText();
    }
  }
  if (!message.source.isNull()) catalogue.messages.push_back(message);
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return catalogue;
}

QStringList CatalogueFiles() {
  return QDir(TRANSLATIONS_DIR).entryList({"ziduzezov_*.ts"}, QDir::Files, QDir::Name);
}

std::string Where(const QString& file, const Message& m) {
  return (file + " [" + m.context + "] \"" + m.source + "\"").toStdString();
}

// %1 to %99 and %n, each as often as it appears: translations may reorder them, not drop or add.
std::multiset<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder("%L?([1-9][0-9]?|n)");
  std::multiset<QString> found;
  for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured(1));
  return found;
}

// The letters marked for Alt: '&' before a character, "&&" being a plain ampersand.
int Mnemonics(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&' && !text[i + 1].isSpace()) ++count;
    ++i;
  }
  return count;
}

TEST(Catalogues, OneForEveryLanguageAndEnglish) {
  const QStringList files = CatalogueFiles();
  for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "en"}) {
    const QString file = QStringLiteral("ziduzezov_%1.ts").arg(language);
    EXPECT_TRUE(files.contains(file)) << file.toStdString();
    if (files.contains(file)) {
      // lupdate writes English as en_US.
      EXPECT_TRUE(ReadCatalogue(QDir(TRANSLATIONS_DIR).filePath(file))
                      .language.startsWith(QString(language)))
          << file.toStdString();
    }
  }
}

// lupdate run afresh over the code into copies of the catalogues must find exactly the messages
// they hold: a text added to the code and not yet in a catalogue, or one the code no longer has,
// fails here.
TEST(Catalogues, HoldExactlyTheTextsOfTheCode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const QString& name : CatalogueFiles()) {
    const QString copy = dir.filePath(name);
    ASSERT_TRUE(QFile::copy(QDir(TRANSLATIONS_DIR).filePath(name), copy));
    QStringList arguments = QString(LUPDATE_OPTIONS).split('|', Qt::SkipEmptyParts);
    arguments << SOURCE_DIR << "-ts" << copy;
    if (name == "ziduzezov_en.ts") arguments << "-pluralonly";
    QProcess lupdate;
    lupdate.start(LUPDATE_PROGRAM, arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120'000)) << LUPDATE_PROGRAM;
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    using Key = std::tuple<QString, QString, QString>;
    auto keys = [](const Catalogue& c, bool keepGone) {
      std::set<Key> found;
      for (const Message& m : c.messages) {
        const bool gone = m.kind == "vanished" || m.kind == "obsolete";
        if (keepGone || !gone) found.insert({m.context, m.source, m.comment});
      }
      return found;
    };
    const std::set<Key> committed =
        keys(ReadCatalogue(QDir(TRANSLATIONS_DIR).filePath(name)), true);
    const std::set<Key> current = keys(ReadCatalogue(copy), false);
    for (const Key& k : current) {
      EXPECT_TRUE(committed.count(k))
          << name.toStdString() << " lacks [" << std::get<0>(k).toStdString() << "] \""
          << std::get<1>(k).toStdString() << "\". " << kRefresh.toStdString();
    }
    for (const Key& k : committed) {
      EXPECT_TRUE(current.count(k))
          << name.toStdString() << " holds [" << std::get<0>(k).toStdString() << "] \""
          << std::get<1>(k).toStdString() << "\", which the code no longer has. "
          << kRefresh.toStdString();
    }
  }
}

TEST(Catalogues, EveryMessageIsTranslated) {
  for (const QString& name : CatalogueFiles()) {
    for (const Message& m : ReadCatalogue(QDir(TRANSLATIONS_DIR).filePath(name)).messages) {
      EXPECT_TRUE(m.kind.isEmpty())
          << Where(name, m) << " is " << m.kind.toStdString() << ". " << kRefresh.toStdString();
      EXPECT_FALSE(m.translations.isEmpty()) << Where(name, m) << ": no translation";
      for (const QString& translation : m.translations) {
        EXPECT_FALSE(translation.isEmpty()) << Where(name, m) << ": a form left empty";
      }
    }
  }
}

TEST(Catalogues, TranslationsKeepThePlaceholdersAndTheMnemonic) {
  for (const QString& name : CatalogueFiles()) {
    for (const Message& m : ReadCatalogue(QDir(TRANSLATIONS_DIR).filePath(name)).messages) {
      for (const QString& translation : m.translations) {
        if (translation.isEmpty()) continue;  // untranslated: the test below names it
        EXPECT_EQ(Placeholders(translation), Placeholders(m.source))
            << Where(name, m) << " -> \"" << translation.toStdString() << "\"";
        EXPECT_EQ(Mnemonics(translation), Mnemonics(m.source))
            << Where(name, m) << " -> \"" << translation.toStdString() << "\"";
      }
    }
  }
}

}  // namespace
