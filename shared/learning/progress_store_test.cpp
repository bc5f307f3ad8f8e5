// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/progress_store.h"

#include "shared/core/failure.h"
#include "shared/sqlite/sqlite.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace vocab::learning {
namespace {

// Checks the progress store against real files: how marks move words between boxes, what a second
// connection or process sees, and which files are refused. Each test gets a fresh temporary
// folder, and path() points into a subfolder that does not exist until the first store makes it.
// Stores sit in inner scopes where a test needs the file closed before it is opened again.
class ProgressStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("vocab/progress.db")); }
};

TEST_F(ProgressStoreTest, MarksMoveAWordThroughTheBoxesAndAreKeptInTheFile)
{
    {
        ProgressStore store(path()); // makes the folder too
        EXPECT_EQ(store.box(QStringLiteral("cat")), 1);
        EXPECT_EQ(store.mark(QStringLiteral("cat"), true), 2);
        EXPECT_EQ(store.mark(QStringLiteral("cat"), true), 3);
        EXPECT_EQ(store.mark(QStringLiteral("dog"), false), 1);
        EXPECT_EQ(store.mark(QStringLiteral("dog"), true), 2);
        EXPECT_EQ(store.mark(QStringLiteral("cat"), false), 1);
        // The first mark puts owl in box 2, the next three take it to 5, and the last two leave it
        // there: min(box + 1, 5).
        for (int i = 0; i < 6; ++i)
            store.mark(QStringLiteral("owl"), true);
    }
    const ProgressStore again(path());
    EXPECT_EQ(again.box(QStringLiteral("cat")), 1);
    EXPECT_EQ(again.box(QStringLiteral("dog")), 2);
    EXPECT_EQ(again.box(QStringLiteral("owl")), 5) << "the last box holds on";
    EXPECT_EQ(again.box(QStringLiteral("Cat")), 1) << "the word is its exact text";
    EXPECT_EQ(again.boxCounts(), (BoxCounts{1, 1, 0, 0, 1}));
    const auto entries = again.entries();
    ASSERT_EQ(entries.size(), 3u);
    // cat and dog have one miss each, so the tie is settled by the lower box: cat in 1 comes
    // before dog in 2.
    EXPECT_EQ(entries[0].word, QStringLiteral("cat")) << "the most missed first";
    EXPECT_EQ(entries[0].marks, 3);
    EXPECT_EQ(entries[0].misses, 1);
}

TEST_F(ProgressStoreTest, WordsOfABoxAreReachedByPositionAndForgotten)
{
    ProgressStore store(path());
    for (const char *word : {"pear", "apple", "plum"})
        store.mark(QString::fromLatin1(word), true);
    EXPECT_EQ(store.wordAt(2, 0), QStringLiteral("apple"));
    EXPECT_EQ(store.wordAt(2, 2), QStringLiteral("plum"));
    EXPECT_EQ(store.wordAt(2, 3), std::nullopt);
    EXPECT_EQ(store.wordAt(3, 0), std::nullopt);
    store.forget(QStringLiteral("apple"));
    // Positions are not kept in the file: with apple gone, pear moves from index 1 to 0.
    EXPECT_EQ(store.wordAt(2, 0), QStringLiteral("pear"));
    store.put({QStringLiteral("fig"), 4, 9, 2});
    EXPECT_EQ(store.box(QStringLiteral("fig")), 4);
    store.reset();
    EXPECT_TRUE(store.entries().empty());
}

TEST_F(ProgressStoreTest, BoxCountsFollowTheMarksOfAnotherStrip)
{
    ProgressStore strip(path());
    ProgressStore other(path());
    // This first read fills the strip's snapshot, so the later counts are right only if the
    // snapshot is read again when out of date.
    EXPECT_EQ(strip.boxCounts(), (BoxCounts{0, 0, 0, 0, 0}));
    other.mark(QStringLiteral("cat"), true);
    EXPECT_EQ(strip.boxCounts(), (BoxCounts{0, 1, 0, 0, 0}));
    // A store's own write does not change the data_version it reads, so here the stale flag set by
    // mark() forces the new read. The word goes on from box 2, where the other store left it.
    strip.mark(QStringLiteral("cat"), true);
    EXPECT_EQ(strip.boxCounts(), (BoxCounts{0, 0, 1, 0, 0}));
    other.forget(QStringLiteral("cat"));
    EXPECT_EQ(strip.boxCounts(), (BoxCounts{0, 0, 0, 0, 0}));
}

TEST_F(ProgressStoreTest, AFileOfALaterVersionIsRefusedWithWhatToDo)
{
    {
        ProgressStore store(path());
    }
    {
        ProgressStore store(path());
        store.mark(QStringLiteral("cat"), true);
    }
    // A later kit's file: its format number is above this one's.
    sqlite::Database::create(path()).exec(QStringLiteral("PRAGMA user_version = 99"));
    try {
        ProgressStore store(path());
        FAIL() << "opened";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.message().contains(path())) << failure.message().toStdString();
        EXPECT_TRUE(failure.message().contains(QStringLiteral("update the kit")));
    }
}

// A mark into a progress file removed or replaced under the strip would be lost without a word:
// it fails, naming the file and what to do, and the file there now is left as it is.
TEST_F(ProgressStoreTest, AMarkAfterTheFileWasRemovedOrReplacedFailsAndLeavesTheFileThereNow)
{
    const QString restored = dir.filePath(QStringLiteral("restored.db"));
    {
        ProgressStore copy(restored);
        copy.mark(QStringLiteral("owl"), true);
    }
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path())); }},
        {"replaced",
         [&] {
             // The copy goes to a side name and is renamed over the file, since QFile::copy will
             // not overwrite; the rename swaps the name while the store still holds the old file
             // open.
             ASSERT_TRUE(QFile::copy(restored, path() + QStringLiteral(".new"))
                         && ::rename(QFile::encodeName(path() + QStringLiteral(".new")).constData(),
                                     QFile::encodeName(path()).constData())
                             == 0);
         }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        {
            ProgressStore store(path());
            store.mark(QStringLiteral("cat"), true);
            change();
            const QString message =
                QStringLiteral("The progress file %1 has been replaced or removed since it was opened, so nothing was "
                               "written to it; restart the strip to keep your progress in the file that is there now")
                    .arg(path());
            for (const auto &write : std::initializer_list<std::function<void()>>{
                     [&] { store.mark(QStringLiteral("dog"), true); }, [&] { store.reset(); }}) {
                try {
                    write();
                    ADD_FAILURE() << "written";
                } catch (const Failure &failure) {
                    EXPECT_EQ(failure.message(), message);
                }
            }
        }
        {
            const ProgressStore now(path());
            EXPECT_EQ(now.box(QStringLiteral("dog")), 1);
            // After a removal this open made an empty file, so owl is unmarked; after a
            // replacement it is the copy, with owl in box 2. The string_view makes the comparison
            // one of text, not of pointers.
            EXPECT_EQ(now.box(QStringLiteral("owl")), name == std::string_view("replaced") ? 2 : 1);
        }
        // The next round must start without a file, or it would open what this one left.
        ASSERT_TRUE(QFile::remove(path()));
    }
}

TEST_F(ProgressStoreTest, TwoProcessesMarkingTheSameWordsAtOnceLoseNoMark)
{
    constexpr int kRounds = 150;
    const QStringList words{QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("owl")};
    QStringList args{path(), QString::number(kRounds)};
    args << words;
    QProcess first;
    QProcess second;
    // Both are started before either is waited for, so they also compete to make the new file.
    first.start(QStringLiteral(PROGRESS_MARKER_PATH), args);
    second.start(QStringLiteral(PROGRESS_MARKER_PATH), args);
    for (QProcess *marker : {&first, &second}) {
        ASSERT_TRUE(marker->waitForFinished(120000));
        EXPECT_EQ(marker->exitCode(), 0) << marker->readAllStandardError().toStdString();
        EXPECT_EQ(marker->readAllStandardOutput().trimmed(), "marked");
    }
    const ProgressStore store(path());
    for (const WordProgress &entry : store.entries()) {
        // Each process marks each word 150 times, so a sum of 300 shows that no update overwrote
        // another; the box alone could not show it, being at its last value after four marks.
        EXPECT_EQ(entry.marks, 2 * kRounds) << entry.word.toStdString();
        EXPECT_EQ(entry.box, kLastBox);
    }
    // Without this the loop above would pass on an empty file.
    EXPECT_EQ(store.entries().size(), size_t(words.size()));
}

} // namespace
} // namespace vocab::learning
