// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Four programs on one base at once, as a user's desktop may have them: an editor-like writer,
// two strips ticking every 10 ms and a flash strip toggling its option. None of them sees an
// unexpected error, and the base ends as the writer and the toggler recorded. A strip that
// reads a record the writer deleted after the strip had counted it reports that apart
// (deleted_record_test.cpp holds that case).

#include "tests/reliability/actor.h"
#include "tests/reliability/word_table.h"

#include "shared/store/table.h"
#include "shared/store/testing/word_base.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vocab::reliability {
namespace {

using vocab::store::testing::WordBase;

// VOCAB_SOAK_SECONDS shortens or lengthens a run by hand.
std::chrono::seconds soakDuration()
{
    const int seconds = qEnvironmentVariableIntValue("VOCAB_SOAK_SECONDS");
    return std::chrono::seconds(seconds > 0 ? seconds : 30);
}

QString storedFlashOption(const QString &directory)
{
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(QDir(directory).absolutePath());
    table.setTableName(QStringLiteral("blum.db"));
    table.open();
    return table.fieldValue(QStringLiteral("Bl")).toString();
}

void expectCleanEnd(Actor &actor, const char *name)
{
    EXPECT_TRUE(actor.exitedNormally()) << name;
    EXPECT_EQ(actor.exitCode(), 0) << name << ": " << actor.errors().toStdString();
    EXPECT_EQ(actor.errors(), QString()) << name;
}

TEST(FourProgramsAtOnce, RunWithoutErrorAndEndAsRecorded)
{
    const WordBase base(WordBase::numbered(40));
    WordState expected = readWordState(base.directory());
    const QString dir = base.directory();
    Actor writer({"writer", dir, "7", "0", "mixed", "1"});
    Actor firstStrip({"reader", dir, "10"});
    Actor secondStrip({"reader", dir, "10"});
    Actor flashStrip({"toggler", dir, "10"});
    ASSERT_EQ(writer.waitForLine("ready"), "ready") << writer.errors().toStdString();

    std::this_thread::sleep_for(soakDuration());
    for (Actor *actor : {&writer, &firstStrip, &secondStrip, &flashStrip})
        actor->stop();
    expectCleanEnd(writer, "writer");
    expectCleanEnd(firstStrip, "first strip");
    expectCleanEnd(secondStrip, "second strip");
    expectCleanEnd(flashStrip, "flash strip");

    const WriterLog log = parseWriterLog(writer.output());
    EXPECT_FALSE(log.inFlight);
    for (const WordChange &change : log.done)
        apply(expected, change);
    EXPECT_EQ(readWordState(dir), expected);
    const QString toggles = flashStrip.waitForLine("toggles ");
    EXPECT_EQ(storedFlashOption(dir), toggles.section(' ', 3));

    RecordProperty("writer_changes", int(log.done.size()));
    RecordProperty("first_strip", firstStrip.waitForLine("ticks ").toStdString());
    RecordProperty("second_strip", secondStrip.waitForLine("ticks ").toStdString());
    RecordProperty("flash_strip", toggles.toStdString());
}

} // namespace
} // namespace vocab::reliability
