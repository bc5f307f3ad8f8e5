// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help text read.me: Windows-1251 text with CR LF line ends that tells of every program
// and command the kit has.

#include "demo/testing/windows1251.h"
#include "shared/core/memo_text.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using vocab::demo::testing::decodeWindows1251;

QByteArray readMeBytes()
{
    QFile file(QStringLiteral(VOCAB_DEMO_SOURCE_DIR "/read.me"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "read.me is missing";
    return file.readAll();
}

QString readMeText()
{
    qsizetype badOffset = -1;
    const std::optional<QString> text = decodeWindows1251(readMeBytes(), &badOffset);
    EXPECT_TRUE(text) << "byte at offset " << badOffset << " is not Windows-1251";
    return text.value_or(QString());
}

TEST(ReadMe, EveryByteIsWindows1251Text)
{
    const QByteArray bytes = readMeBytes();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.indexOf('\0'), -1) << "the help window stops at a zero byte";
    qsizetype badOffset = -1;
    EXPECT_TRUE(decodeWindows1251(bytes, &badOffset)) << "byte at offset " << badOffset << " is not Windows-1251";
}

TEST(ReadMe, EndsEveryLineWithCrLf)
{
    const QByteArray bytes = readMeBytes();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "LF without CR at offset " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "CR without LF at offset " << i;
        }
    }
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST(ReadMe, KeepsLinesShortEnoughForTheHelpWindow)
{
    // The help window is 536 pixels wide: with a fallback sans-serif face of 11-pixel characters
    // a longer line would wrap, leaving a stray word on a line of its own.
    const QStringList lines = readMeText().split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_LE(lines[i].size(), 76) << "line " << i + 1 << ": " << lines[i].toStdString();
}

// The names a user looks for: the programs, the editor's and the strips' captions, the files,
// the editor's find keys.
class ReadMeMentions : public testing::TestWithParam<const char *> {};

TEST_P(ReadMeMentions, TheName)
{
    EXPECT_TRUE(readMeText().contains(QString::fromUtf8(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Names, ReadMeMentions,
                         testing::Values("Vocedit", "Vocstrip", "Vocblink", "Help & About", "«Input Dates»",
                                         "«End Input»", "«№ П/п»", "«Англ»", "«Рус»", "«Транскр»", "«Переконнект»",
                                         "«EXIT»", "«Интервал»", "«Restart»", "«Close»", "«Задержка»",
                                         "«Убрать мерцание»", "«Добавить мерцание»", "«Помощь»", "«Закрыть»",
                                         "alias.dat", "$VOCAB_ALIASES", "$XDG_CONFIG_HOME/vocab/aliases.ini",
                                         "~/.config/vocab/aliases.ini", "/etc/vocab/aliases.ini", "[aliases]",
                                         "enru.db", "blum.db", "shapes/0.jpg", "shapes/31.jpg", "Ctrl+F", "F3",
                                         "Shift+F3"));

TEST(ReadMe, LoadsWholeIntoTheHelpWindowText)
{
    // The programs read it through the memo loader: nothing may be cut off or changed.
    const QString shown = vocab::loadMemoText(QStringLiteral(VOCAB_DEMO_SOURCE_DIR "/read.me"));
    EXPECT_EQ(shown, readMeText());
}

} // namespace
