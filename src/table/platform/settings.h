// The program's own settings (the View choice, and what else the window remembers), in
// $XDG_CONFIG_HOME/ziduzezov/ziduzezov.conf, or ~/.config/ziduzezov/ when XDG_CONFIG_HOME is
// unset or not an absolute path. Never mixed into the saved table's file.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The settings file's path; empty when no home directory is known.
QString SettingsFilePath();

// The settings file, opened as an INI file (nothing read or written when no path is known).
std::unique_ptr<QSettings> OpenSettings();

// A value of the settings, or `fallback` when the file is missing, unreadable or damaged, or
// holds no such key. Nothing is reported: a bad file only means the defaults.
QVariant ReadSetting(const QString& key, const QVariant& fallback);

// Stores a value at once. A file that cannot be written is left alone: the choice holds for
// this run.
void WriteSetting(const QString& key, const QVariant& value);

// A choice stored as one of a few words (`Animations/Speed` = classic, fast or off, ...): the
// stored word when it is one of `words`, else `fallback`. A damaged value means the default.
QString ReadChoice(const QString& key, const QStringList& words, const QString& fallback);

// A switch stored as true or false; anything else means `fallback`.
bool ReadFlag(const QString& key, bool fallback);
