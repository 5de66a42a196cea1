#include "table/platform/settings.h"

#include <QDir>

QString SettingsFilePath() {
  // Relative values of XDG_CONFIG_HOME are invalid by the XDG rules and are ignored.
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(config)) {
    const QString home = QDir::homePath();
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) return {};
    config = home + "/.config";
  }
  return config + "/ziduzezov/ziduzezov.conf";
}

std::unique_ptr<QSettings> OpenSettings() {
  const QString path = SettingsFilePath();
  if (path.isEmpty()) return nullptr;
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant ReadSetting(const QString& key, const QVariant& fallback) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  if (!settings || settings->status() != QSettings::NoError) return fallback;
  return settings->value(key, fallback);
}

void WriteSetting(const QString& key, const QVariant& value) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  if (!settings) return;
  settings->setValue(key, value);
  settings->sync();
}

QString ReadChoice(const QString& key, const QStringList& words, const QString& fallback) {
  const QVariant stored = ReadSetting(key, QVariant());
  // A value written in this run keeps its type (a switch is a bool); one read from the file is
  // text. Anything else (a list, a number, a stored picture) is not a choice.
  const int type = stored.typeId();
  if (type != QMetaType::QString && type != QMetaType::Bool) return fallback;
  const QString word = stored.toString();
  return words.contains(word) ? word : fallback;
}

bool ReadFlag(const QString& key, bool fallback) {
  const QString word = ReadChoice(key, {"true", "false"}, QString());
  return word.isEmpty() ? fallback : word == "true";
}
