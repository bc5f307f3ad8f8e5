// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A strip has counted the word table and stepped to its last record when another program (the
// editor) deletes that record: the strip's tick must still read a word pair. The soak of four
// programs runs into this every few seconds; today the read fails with "Invalid variant type
// conversion", which a strip shows in an error box.

#include "tests/reliability/word_table.h"

#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/word_base.h"

#include <gtest/gtest.h>

namespace vocab::reliability {
namespace {

using vocab::store::testing::WordBase;

TEST(ReadAfterAnotherProgramDeletes, StillGivesAWordPair)
{
    const WordBase base(WordBase::numbered(5));
    vocab::store::Table strip(QStringLiteral("Table1"));
    openWordTable(strip, base.directory());
    strip.first();
    for (int i = 0; i < 4; ++i)
        strip.next();

    vocab::store::testing::runOnTableFile(base.wordFile(), QStringLiteral("DELETE FROM enru WHERE Npp = 5"));

    QString english;
    EXPECT_NO_THROW(english = strip.fieldText(QStringLiteral("Eword")));
    // The word counted last or the one that is last now; either is a pair the store held.
    EXPECT_TRUE(english == "word5" || english == "word4") << english.toStdString();
}

} // namespace
} // namespace vocab::reliability
