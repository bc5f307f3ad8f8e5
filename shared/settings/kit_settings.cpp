// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/settings/kit_settings.h"

#include "shared/core/failure.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace vocab::settings {

// Keeps a fixed table of settings and reads or writes their values in one INI file. The readers
// open that file afresh on each call and fall back to a default where the stored value is missing
// or unusable, while the setters go through one shared writer that throws when saving fails. The
// table is built on the first call and lives until the program ends, so pointers into it stay
// valid.
const std::vector<Setting> &kitSettings()
{
    static const std::vector<Setting> settings{
        {kStepAsideForFullscreen, QStringLiteral("Strips step aside while a window is fullscreen"), false},
        {kRememberStrips, QStringLiteral("Strips remember their place, interval and divider"), false},
        {kAnswerAfterSeconds, QStringLiteral("Strips show the second word of a pair these seconds after the first"),
         false, 3600},
        {kRussianFirst, QStringLiteral("Strips show the Russian word first, in the English word's place"), false},
        {kStripTranscription, QStringLiteral("Strips show the transcription beside the English word"), false},
        {kSpeakEnglish, QStringLiteral("Strips speak the English word of every new pair"), false},
        {kLearningMode,
         QStringLiteral("Strips teach: click a pair (or K) when you know it, Shift+click (or N) when you do not"),
         false},
        {kLessonNumbers,
         QStringLiteral("Teaching, a lesson: only the records of these numbers (such as 1-50, 120-130)"), false, 0,
         true},
        {kLessonOnlyNew, QStringLiteral("Teaching, a lesson: only the words you do not know yet"), false},
        {kNewRecordHelp,
         QStringLiteral("Editor: a new record gets the next free number, a word already there is pointed out"), false},
    };
    return settings;
}

// Compares keys exactly and points into the static table, so the caller does not own the result.
// For an unknown key, isOn takes the nullptr as a default of off, and seconds takes it as a
// maximum of 0.
const Setting *findSetting(const QString &key)
{
    const auto &settings = kitSettings();
    const auto found = std::find_if(settings.begin(), settings.end(), [&](const Setting &s) { return s.key == key; });
    return found == settings.end() ? nullptr : &*found;
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vocab/vocab.ini");
}

bool isOn(const QString &key)
{
    const Setting *setting = findSetting(key);
    const QSettings file(settingsFilePath(), QSettings::IniFormat);
    return file.value(key, setting && setting->defaultValue).toBool();
}

namespace {

void write(const QString &key, const QVariant &value)
{
    QSettings file(settingsFilePath(), QSettings::IniFormat);
    file.setValue(key, value);
    // setValue only changes the value in memory; sync writes it out, so the status has to be read
    // after it to show a failed save.
    file.sync();
    if (file.status() != QSettings::NoError)
        throw vocab::Failure(QStringLiteral("Cannot write file %1").arg(settingsFilePath()));
}

} // namespace

void setOn(const QString &key, bool value)
{
    write(key, value);
}

int seconds(const QString &key)
{
    const Setting *setting = findSetting(key);
    const QSettings file(settingsFilePath(), QSettings::IniFormat);
    bool whole = false;
    // toInt accepts nothing but a whole int: "2.5", or a number too large for an int, leaves whole
    // false and gives 0, while 99999999 parses and is cut to the maximum below.
    const int value = file.value(key).toString().trimmed().toInt(&whole);
    // A value typed wrong by hand is the default: a strip still starts, as designed.
    if (!whole || value < 0)
        return 0;
    return std::min(value, setting ? setting->maximumSeconds : 0);
}

void setSeconds(const QString &key, int seconds)
{
    write(key, seconds);
}

std::vector<NumberRange> numberRanges(const QString &key)
{
    const QSettings file(settingsFilePath(), QSettings::IniFormat);
    // QSettings reads "1-50, 120-130" as a list of two values: the text again, parted by commas.
    const QString text = file.value(key).toStringList().join(QLatin1Char(','));
    // A Failure from the parser discards the whole text, so callers get an empty list and need not
    // catch anything.
    try {
        return parseNumberRanges(text);
    } catch (const vocab::Failure &) {
        return {};
    }
}

void setNumberRanges(const QString &key, const std::vector<NumberRange> &ranges)
{
    // QSettings quotes a string that holds commas, so it comes back as one value and the join in
    // numberRanges leaves it as it was.
    write(key, numberRangesText(ranges));
}

} // namespace vocab::settings
