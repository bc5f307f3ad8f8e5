// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The kit's own settings, every one named and defaulted here: they live in vocab/vocab.ini in the
// user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config, on Linux), an INI file
// that any text editor, the settings window and `voctool settings` read and write. A missing
// file or key is the default, so a kit nobody has set up behaves as its windows are designed.

#include "shared/settings/number_ranges.h"

#include <QString>

#include <vector>

namespace vocab::settings {

// One of the kit's settings: a switch, on or off and off unless stated otherwise, a number of
// seconds from 0 (off) to its maximum, 0 unless stated otherwise, or ranges of record numbers,
// none (off) unless stated otherwise.
struct Setting {
    QString key;   // as the INI file names it: "section/name"
    QString label; // what the settings window shows beside its box
    bool defaultValue = false;
    int maximumSeconds = 0;    // above 0: a number of seconds up to this; 0: a switch
    bool numberRanges = false; // ranges of record numbers (see number_ranges.h)

    bool isSeconds() const { return maximumSeconds > 0; }
    bool isNumberRanges() const { return numberRanges; }
};

// [strips] stepAsideForFullscreen: a strip leaves the "above" state while the active window is in
// fullscreen state.
inline const QString kStepAsideForFullscreen = QStringLiteral("strips/stepAsideForFullscreen");
// [strips] remember: each strip keeps its place, its interval or delay and (vocstrip) its divider
// between runs, and a first start puts it out of the editor's and the other strip's way.
inline const QString kRememberStrips = QStringLiteral("strips/remember");
// [editor] newRecordHelp: a new record of the editor is offered the next free number, and an
// English word the base already holds is pointed out beside the grid.
inline const QString kNewRecordHelp = QStringLiteral("editor/newRecordHelp");

// [strips] russianAfterSeconds: a tick shows the English word (or, with russianFirst, the Russian
// one) and the other word this many seconds later; 0 shows both at once.
inline const QString kAnswerAfterSeconds = QStringLiteral("strips/russianAfterSeconds");
// [strips] russianFirst: the reverse direction, the Russian word first and in the English word's
// place, the English one in the Russian word's place.
inline const QString kRussianFirst = QStringLiteral("strips/russianFirst");
// [strips] transcription: the strips show a record's transcription beside its English word.
inline const QString kStripTranscription = QStringLiteral("strips/transcription");
// [strips] speakEnglish: at every new pair the strips speak its English word, through the
// desktop's speech engine.
inline const QString kSpeakEnglish = QStringLiteral("strips/speakEnglish");

// [learning] on: the strips' learning mode. The learner marks the pair shown as known or not
// known, and the draw brings back the words they do not know more often than the ones they do;
// their progress is kept in a file of their own (see shared/learning/).
inline const QString kLearningMode = QStringLiteral("learning/on");
// [learning] lessonNumbers: a lesson, in the learning mode: the strips draw only the records
// whose numbers (Npp) are in these ranges, such as "1-50, 120-130".
inline const QString kLessonNumbers = QStringLiteral("learning/lessonNumbers");
// [learning] lessonOnlyNew: a lesson, in the learning mode: the strips draw only the words the
// learner does not know yet (box 1), of the lesson's ranges when it has some.
inline const QString kLessonOnlyNew = QStringLiteral("learning/lessonOnlyNew");

// Every setting the kit has, in the order the settings window lists them.
const std::vector<Setting> &kitSettings();
// The setting of KEY, or nullptr when the kit has none of that name.
const Setting *findSetting(const QString &key);

// The settings file's path, whether it exists or not.
QString settingsFilePath();

// The value of the setting KEY in the file now, its default where the file or the key is
// missing; a value is off when it reads "false", "0" or nothing, as QVariant reads it.
// REQUIRES: findSetting(KEY)
bool isOn(const QString &key);
// The number of seconds of the setting KEY in the file now: its default (0) where the file or the
// key is missing or holds no whole number, and at most the setting's maximum.
// REQUIRES: findSetting(KEY) and it is a number of seconds
int seconds(const QString &key);
// Writes SECONDS for KEY into the file at once, keeping every other key of it.
// REQUIRES: findSetting(KEY) is a number of seconds and 0 <= SECONDS <= its maximum
// Throws vocab::Failure naming the file when it cannot be written.
void setSeconds(const QString &key, int seconds);
// Writes VALUE for KEY into the file at once, keeping every other key of it.
// REQUIRES: findSetting(KEY)
// Throws vocab::Failure naming the file when it cannot be written.
void setOn(const QString &key, bool value);

// The ranges of the setting KEY in the file now: none where the file or the key is missing or
// holds no ranges (a value typed wrong by hand: the strips teach the whole base).
// REQUIRES: findSetting(KEY) is ranges of record numbers
std::vector<NumberRange> numberRanges(const QString &key);
// Writes RANGES for KEY into the file at once (none: off), keeping every other key of it.
// REQUIRES: findSetting(KEY) is ranges of record numbers
// Throws vocab::Failure naming the file when it cannot be written.
void setNumberRanges(const QString &key, const std::vector<NumberRange> &ranges);

// Short forms the programs call.
inline bool stepAsideForFullscreen()
{
    return isOn(kStepAsideForFullscreen);
}
inline bool rememberStrips()
{
    return isOn(kRememberStrips);
}
inline int answerAfterSeconds()
{
    return seconds(kAnswerAfterSeconds);
}
inline bool russianFirst()
{
    return isOn(kRussianFirst);
}
inline bool stripTranscription()
{
    return isOn(kStripTranscription);
}
inline bool speakEnglish()
{
    return isOn(kSpeakEnglish);
}
inline bool newRecordHelp()
{
    return isOn(kNewRecordHelp);
}
inline bool learningMode()
{
    return isOn(kLearningMode);
}
inline std::vector<NumberRange> lessonNumbers()
{
    return numberRanges(kLessonNumbers);
}
inline bool lessonOnlyNew()
{
    return isOn(kLessonOnlyNew);
}

} // namespace vocab::settings
