// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sample word base words.tsv: UTF-8 lines of Npp, English, Russian and transcription,
// separated by tabs, numbered from 1 without a gap.

#include "demo/testing/windows1251.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {

struct WordRow {
    int line;
    QStringList fields;
};

QList<WordRow> readWordRows()
{
    QFile file(QStringLiteral(VOCAB_DEMO_SOURCE_DIR "/words.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "words.tsv is missing";
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith('\n')) << "the last line has no line end";
    EXPECT_EQ(bytes.indexOf('\r'), -1) << "lines end with LF alone";
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    EXPECT_FALSE(utf8.hasError()) << "words.tsv is not valid UTF-8";
    QList<WordRow> rows;
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i)
        rows.append({static_cast<int>(i + 1), lines[i].split(u'\t')});
    return rows;
}

TEST(Words, HoldAtLeastFiveHundredRows)
{
    EXPECT_GE(readWordRows().size(), 500);
}

TEST(Words, HaveFourTrimmedNonEmptyFieldsOnEveryLine)
{
    for (const WordRow &row : readWordRows()) {
        ASSERT_EQ(row.fields.size(), 4) << "line " << row.line;
        for (const QString &field : row.fields) {
            EXPECT_FALSE(field.isEmpty()) << "line " << row.line;
            EXPECT_EQ(field, field.trimmed()) << "line " << row.line;
        }
    }
}

TEST(Words, NumberTheRowsFromOneWithoutAGap)
{
    for (const WordRow &row : readWordRows()) {
        ASSERT_FALSE(row.fields.isEmpty());
        EXPECT_EQ(row.fields[0], QString::number(row.line)) << "line " << row.line;
    }
}

TEST(Words, PairEachEnglishWordOnceWithCyrillicAndBracketedTranscription)
{
    const QRegularExpression english(QStringLiteral("^[A-Za-z][A-Za-z' ?!.-]*$"));
    const QRegularExpression russian(QStringLiteral("^[А-Яа-яЁё][А-Яа-яЁё ,()?!.-]*$"));
    const QRegularExpression transcription(QStringLiteral("^\\[[^\\[\\]]+\\]$"));
    QSet<QString> seen;
    for (const WordRow &row : readWordRows()) {
        ASSERT_EQ(row.fields.size(), 4) << "line " << row.line;
        EXPECT_TRUE(english.match(row.fields[1]).hasMatch()) << "line " << row.line;
        EXPECT_TRUE(russian.match(row.fields[2]).hasMatch()) << "line " << row.line;
        EXPECT_TRUE(transcription.match(row.fields[3]).hasMatch()) << "line " << row.line;
        EXPECT_FALSE(seen.contains(row.fields[1])) << "line " << row.line << " repeats " << row.fields[1].toStdString();
        seen.insert(row.fields[1]);
    }
}

TEST(Words, KeepTheRussianWordsInWindows1251)
{
    // The strips show the Russian word as single-byte Windows-1251 text.
    for (const WordRow &row : readWordRows()) {
        ASSERT_EQ(row.fields.size(), 4) << "line " << row.line;
        EXPECT_TRUE(vocab::demo::testing::fitsWindows1251(row.fields[2])) << "line " << row.line;
    }
}

TEST(Words, KeepTheLetterYo)
{
    // A conversion that flattens ё to е would pass every other check.
    qsizetype withYo = 0;
    for (const WordRow &row : readWordRows())
        withYo += row.fields.value(2).contains(u'ё') ? 1 : 0;
    EXPECT_GE(withYo, 40);
}

} // namespace
