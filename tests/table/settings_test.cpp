// The options' stored values: only a value the option knows counts; anything else, written by
// hand or by another version, means the option's default.
#include "table/platform/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class StoredOptions : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(home_.path() + "/ziduzezov"));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }

  void writeFile(const QByteArray& bytes) {
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  QTemporaryDir home_;
  QByteArray saved_;
};

TEST_F(StoredOptions, OnlyKnownWordsCount) {
  const QStringList speeds = {"classic", "fast", "off"};
  struct Case {
    QByteArray file;
    QString speed;
    bool flag;
  };
  const Case cases[] = {
      {"", "classic", false},
      {"[Animations]\nSpeed=fast\n[Cards]\nFourColours=true\n", "fast", true},
      {"[Animations]\nSpeed=off\n[Cards]\nFourColours=false\n", "off", false},
      {"[Animations]\nSpeed=FAST\n[Cards]\nFourColours=1\n", "classic", false},
      {"[Animations]\nSpeed=fast, off\n[Cards]\nFourColours=yes\n", "classic", false},
      {"[Animations]\nSpeed=@Variant(\\0\\0\\0\\x7f)\n", "classic", false},
      {QByteArray("\x89PNG\r\n\x1a\n\0\xff garbage", 19), "classic", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A directory of its own for each case: Qt keeps a file's settings cached within a process
    // and may not see a rewrite within the same second.
    const QString config = home_.path() + "/case" + QString::number(n++);
    ASSERT_TRUE(QDir().mkpath(config + "/ziduzezov"));
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    writeFile(c.file);
    EXPECT_EQ(ReadChoice("Animations/Speed", speeds, "classic"), c.speed) << c.file.constData();
    EXPECT_EQ(ReadFlag("Cards/FourColours", false), c.flag) << c.file.constData();
  }
}

TEST_F(StoredOptions, AWrittenChoiceReadsBack) {
  WriteSetting("Deals/Kind", "winnable");
  WriteSetting("Input/ClickToMove", true);
  EXPECT_EQ(ReadChoice("Deals/Kind", {"any", "winnable"}, "any"), "winnable");
  EXPECT_TRUE(ReadFlag("Input/ClickToMove", false));
}

}  // namespace
