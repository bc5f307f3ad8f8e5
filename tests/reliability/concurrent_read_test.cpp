// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A strip-like reader ticking every few milliseconds beside a writer that posts 10,000 changes:
// neither sees an error, and every posted change is in the file at the end.

#include "tests/reliability/actor.h"
#include "tests/reliability/word_table.h"

#include "shared/store/testing/word_base.h"

#include <gtest/gtest.h>

namespace vocab::reliability {
namespace {

using vocab::store::testing::WordBase;

constexpr int kPosts = 10000;

TEST(ReaderBesideAWriter, SeesNoErrorWhileTenThousandChangesArePosted)
{
    const WordBase base(WordBase::numbered(50));
    WordState expected = readWordState(base.directory());
    Actor reader({"reader", base.directory(), "3"});
    // Inserts and changes in turn: every insert stays, so each of them can be found at the end.
    Actor writer({"writer", base.directory(), "1", QString::number(kPosts), "grow", "20"});
    writer.waitForExit();
    reader.stop();

    EXPECT_TRUE(writer.exitedNormally());
    EXPECT_EQ(writer.exitCode(), 0) << writer.errors().toStdString();
    EXPECT_TRUE(reader.exitedNormally());
    EXPECT_EQ(reader.exitCode(), 0) << reader.errors().toStdString();
    // The writer deletes nothing, so every tick read its pair.
    EXPECT_TRUE(reader.output().contains(" deleted-underfoot 0\n")) << reader.output().toStdString();

    const WriterLog log = parseWriterLog(writer.output());
    ASSERT_EQ(log.done.size(), size_t(kPosts));
    EXPECT_FALSE(log.inFlight);
    for (const WordChange &change : log.done)
        apply(expected, change);
    EXPECT_EQ(readWordState(base.directory()), expected);
}

} // namespace
} // namespace vocab::reliability
