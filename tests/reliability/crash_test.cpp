// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A writer killed at random moments while it posts, 200 times: after each kill the file is
// sound, every change whose post returned is in it, and no lock is left behind.

#include "tests/reliability/actor.h"
#include "tests/reliability/word_table.h"

#include "shared/store/testing/word_base.h"
#include "shared/test_support/process_run.h"

#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace vocab::reliability {
namespace {

using vocab::store::Table;
using vocab::store::testing::WordBase;

constexpr int kKills = 200;

QString voctoolCheck(const QString &directory)
{
    const test_support::ProcessRun check = test_support::runProcess(QStringLiteral(VOCTOOL_PATH),
                                                                    {QStringLiteral("check"), directory});
    if (check.exitCode != 0)
        return check.err + QStringLiteral("(voctool check failed)");
    return {};
}

// As the next program would: lock every record in turn, then change one of them.
void lockEveryRecordAndChangeOne(const QString &directory, WordState &expected, int npp, const QString &english)
{
    Table table(QStringLiteral("Table1"));
    openWordTable(table, directory);
    for (table.first(); !table.eof(); table.next()) {
        table.edit();
        table.cancel();
    }
    goToNpp(table, npp);
    table.edit();
    table.setFieldText(QStringLiteral("Eword"), english);
    table.post();
    expected[npp] = english;
}

TEST(WriterKilledWhilePosting, LosesNoReturnedPostAndLeavesNoLock)
{
    const WordBase base(WordBase::numbered(30));
    WordState expected = readWordState(base.directory());
    std::mt19937 random(20261220);
    int changesVerified = 0;
    int journalsLeft = 0;    // kills that struck inside a write transaction
    int unreportedPosts = 0; // kills between a commit and the writer's report of it
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        Actor writer({"writer", base.directory(), QString::number(kill), "0", "mixed", "0"});
        ASSERT_EQ(writer.waitForLine("ready"), "ready") << writer.errors().toStdString();
        // Let it post a few changes, then strike at any moment of the next one.
        for (int posts = int(random() % 12); posts > 0; --posts)
            writer.waitForLine("done");
        QThread::usleep(random() % 4000);
        writer.kill();
        ASSERT_FALSE(writer.exitedNormally()) << writer.errors().toStdString();

        const WriterLog log = parseWriterLog(writer.output());
        for (const WordChange &change : log.done)
            apply(expected, change);
        changesVerified += int(log.done.size());
        journalsLeft += QFileInfo(base.wordFile() + QStringLiteral("-journal")).size() > 0 ? 1 : 0;
        ASSERT_EQ(voctoolCheck(base.directory()), QString());
        const WordState found = readWordState(base.directory());
        // A change whose post had not returned may be in the file or not, but nothing else.
        if (found != expected && log.inFlight) {
            apply(expected, *log.inFlight);
            ++unreportedPosts;
        }
        ASSERT_EQ(found, expected);

        lockEveryRecordAndChangeOne(base.directory(), expected, expected.begin()->first,
                                    QStringLiteral("checked-%1").arg(kill));
    }
    RecordProperty("kills", kKills);
    RecordProperty("returned_posts_verified", changesVerified);
    RecordProperty("journals_left_by_a_kill", journalsLeft);
    RecordProperty("posts_committed_but_unreported", unreportedPosts);
}

} // namespace
} // namespace vocab::reliability
