// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program replaces the word table file under a running one - `mv` or `cp` of another
// base's file over it. A strip's tick and the editor's reconnect must see the file that is at
// the path now, and the editor's save must never go to a file that is gone from the path, nor
// write over a record the file at the path holds now, nor build on pages cached from the old one.

#include "tests/reliability/word_table.h"

#include "shared/core/failure.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/word_base.h"

#include <gtest/gtest.h>

namespace vocab::reliability {
namespace {

using vocab::store::Table;
using vocab::store::WordRecord;
using vocab::store::testing::WordBase;

enum class Replace { Rename, Copy };

std::vector<WordRecord> words(const QString &stem, int count)
{
    std::vector<WordRecord> records;
    for (int i = 1; i <= count; ++i)
        records.push_back({i, stem + QString::number(i), QStringLiteral("слово%1").arg(i), QString()});
    return records;
}

class ReplacedTableFile : public testing::TestWithParam<Replace> {
protected:
    // Both files are made by the same steps, so SQLite's change counters agree, and the running
    // program's file was written an hour ago, as a base in use would have been.
    ReplacedTableFile() { vocab::store::testing::backdate(base.wordFile()); }

    void replace()
    {
        vocab::store::testing::putFileAt(other.wordFile(), base.wordFile(), GetParam() == Replace::Rename);
    }

    QString integrity() const
    {
        const auto rows = vocab::store::testing::rowsFromTableFile(base.wordFile(),
                                                                   QStringLiteral("PRAGMA integrity_check"));
        return rows.isEmpty() ? QString() : rows.first().first();
    }

    WordBase base{words("old", 5)};
    WordBase other{words("new", 7)};
};

TEST_P(ReplacedTableFile, IsSeenByTheNextTick)
{
    EXPECT_EQ(readWordState(base.directory()).at(2), "old2");
    replace();
    const WordState state = readWordState(base.directory());
    EXPECT_EQ(state.size(), 7u);
    EXPECT_EQ(state.at(2), "new2");
}

TEST_P(ReplacedTableFile, IsSeenByTheReconnectOfATableHeldOpen)
{
    Table editor(QStringLiteral("Table1"));
    openWordTable(editor, base.directory());
    EXPECT_EQ(readWordState(editor).size(), 5u);
    replace();
    editor.close();
    editor.open();
    const WordState state = readWordState(editor);
    EXPECT_EQ(state.size(), 7u);
    EXPECT_EQ(state.at(2), "new2");
}

// A file moved away is no longer read by anyone: the save refuses and says why. A file copied
// over is the file at the path, and it holds another record where the typed one stood: the save
// refuses to write over it, and a change begun on the record as it is now builds on what the file
// holds now and leaves it whole.
TEST_P(ReplacedTableFile, TakesASaveOnlyWhereItIsWhole)
{
    Table editor(QStringLiteral("Table1"));
    openWordTable(editor, base.directory());
    goToNpp(editor, 2);
    editor.edit();
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("typed"));
    replace();
    QString refusal;
    try {
        editor.post();
    } catch (const vocab::Failure &failure) {
        refusal = failure.message();
    }
    if (GetParam() == Replace::Rename) {
        EXPECT_EQ(refusal,
                  QStringLiteral("The table file %1 has been replaced or removed since it was "
                                 "opened; reconnect to see the file that is there now")
                      .arg(base.wordFile()));
    } else {
        EXPECT_EQ(refusal, QStringLiteral("Record was changed by another user"));
        EXPECT_EQ(editor.fieldText(QStringLiteral("Eword")), QStringLiteral("new2"));
        EXPECT_EQ(integrity(), "ok");
        EXPECT_EQ(readWordState(base.directory()).at(2), "new2") << "nothing was written over it";
        editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("typed"));
        editor.post();
    }
    editor.close();
    EXPECT_EQ(integrity(), "ok");
    WordState expected = readWordState(base.directory());
    EXPECT_EQ(expected.size(), 7u) << "the other file's records are all there";
    EXPECT_EQ(expected.at(2), GetParam() == Replace::Rename ? "new2" : "typed");
    EXPECT_EQ(expected.at(7), "new7");
}

INSTANTIATE_TEST_SUITE_P(By, ReplacedTableFile, testing::Values(Replace::Rename, Replace::Copy),
                         [](const testing::TestParamInfo<Replace> &info) {
                             return info.param == Replace::Rename ? "Rename" : "Copy";
                         });

} // namespace
} // namespace vocab::reliability
