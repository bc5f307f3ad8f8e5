// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool progress as a learner runs it: the report of the boxes and the hardest words, the
// reset, and the progress carried to KVTML grades and back (the grades that KDE Parley keeps).

#include "shared/learning/progress_store.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/files.h"
#include "shared/test_support/process_run.h"
#include "tools/voctool/kvtml_grade.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vocab::learning::ProgressStore;
using vocab::learning::WordProgress;
using vocab::store::testing::WordBase;

// Runs the built voctool as a child process and compares its output and exit code with the
// progress file it leaves. The fixture's temporary folder serves the child as both data and config
// home, so the user's own progress stays out of it. Tests seed entries through ProgressStore, run
// a command, then open the file again to see what it holds. The seeding store sits in an inner
// block, so it is destroyed before the child starts. The test of the grade mapping needs no
// process and calls the two conversion functions directly.
class ProgressCommand : public testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // This repeats the path that the child derives from XDG_DATA_HOME. If one changes without the
    // other, the tests seed a file that voctool does not look at.
    QString progressFile() const { return path("data/vocab/progress.db"); }

    vocab::test_support::ProcessRun voctool(const QStringList &arguments) const
    {
        // Starting from the system environment keeps what the child needs to run at all; just the
        // two XDG folders are replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        return vocab::test_support::runProcess(QStringLiteral(VOCTOOL_PATH), arguments, {.environment = environment});
    }

    QTemporaryDir m_dir;
    WordBase base{WordBase::numbered(6)};
};

TEST_F(ProgressCommand, ReportsTheBoxesAndTheHardestWordsAndForgetsWordsGoneFromTheBase)
{
    {
        ProgressStore store(progressFile());
        // The fields are word, box, marks and misses: word1 is in box 3 and was missed once in 4
        // times.
        store.put({QStringLiteral("word1"), 3, 4, 1});
        store.put({QStringLiteral("word2"), 1, 9, 5});
        store.put({QStringLiteral("word3"), 5, 4, 0});
        // This word is not among the six of the base, so the run must drop it and count box 4 as
        // 0, not 1.
        store.put({QStringLiteral("gone"), 4, 4, 0});
    }
    const auto run = voctool({QStringLiteral("progress"), base.directory()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Box 1 counts 4: word2, put there by its entry, and word4, word5 and word6, which have no
    // entry at all.
    for (const char *line :
         {"forgot the progress of 1 words no longer in the base", "6 words;", "box 1 (new or missed): 4", "box 3: 1",
          "box 5: 1", "box 4: 0", "  word2\tmissed 5 of 9 times, box 1", "  word1\tmissed 1 of 4 times, box 3"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line << "\n" << run.out.toStdString();
    // indexOf gives -1 for a missing line, which would satisfy this comparison; the loop above has
    // already shown that both lines are there.
    EXPECT_LT(run.out.indexOf(u"word2\t"), run.out.indexOf(u"word1\t")) << "the most missed first";
    EXPECT_FALSE(run.out.contains(u"word3\t")) << "never missed: not hard";

    const auto reset = voctool({QStringLiteral("progress"), base.directory(), QStringLiteral("--reset")});
    EXPECT_EQ(reset.exitCode, 0);
    EXPECT_TRUE(ProgressStore(progressFile()).entries().empty());
}

TEST_F(ProgressCommand, ProgressGoesToKvtmlGradesAndComesBack)
{
    const std::vector<WordProgress> kept{
        {QStringLiteral("word1"), 1, 3, 2}, {QStringLiteral("word2"), 2, 1, 0}, {QStringLiteral("word5"), 5, 8, 1}};
    {
        ProgressStore store(progressFile());
        for (const WordProgress &entry : kept)
            store.put(entry);
    }
    const QString document = path("words.kvtml");
    const auto out = voctool({QStringLiteral("progress"), base.directory(), QStringLiteral("--export"), document});
    ASSERT_EQ(out.exitCode, 0) << out.err.toStdString();
    EXPECT_TRUE(out.out.contains(u"exported 6 words, 3 with their progress")) << out.out.toStdString();
    const QString text = vocab::test_support::readFile(document);
    // Grade 5 can come only from word5 in box 5, and the error count 2 only from word1.
    EXPECT_TRUE(text.contains(u"<currentgrade>5</currentgrade>")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<errorcount>2</errorcount>"));

    // With the store emptied here, what is read back below can have come only from the document.
    ASSERT_EQ(voctool({QStringLiteral("progress"), base.directory(), QStringLiteral("--reset")}).exitCode, 0);
    const auto in = voctool({QStringLiteral("progress"), base.directory(), QStringLiteral("--import"), document});
    ASSERT_EQ(in.exitCode, 0) << in.err.toStdString();
    EXPECT_TRUE(in.out.contains(u"took the progress of 3 words")) << in.out.toStdString();
    std::vector<WordProgress> back = ProgressStore(progressFile()).entries();
    // The order of entries() is not relied on; kept is already in the order of its words.
    std::sort(back.begin(), back.end(), [](const auto &a, const auto &b) { return a.word < b.word; });
    // This has to be fatal, because the loop indexes back by the size of kept.
    ASSERT_EQ(back.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(back[i].word, kept[i].word);
        EXPECT_EQ(back[i].box, kept[i].box);
        EXPECT_EQ(back[i].marks, kept[i].marks);
        EXPECT_EQ(back[i].misses, kept[i].misses);
    }
}

TEST(KvtmlGrades, ParleysGradesMapToTheBoxesBothWays)
{
    using vocab::voctool::KvtmlGrade;
    using vocab::voctool::progressOfGrade;
    struct Case {
        KvtmlGrade grade;
        std::optional<int> box;
    };
    // A grade is the box, the marks and the misses. Without marks there is no progress; grade 0
    // with 2 marks lands in box 1, and grades 6 and 7 are capped at box 5.
    for (const Case &c : {Case{{0, 0, 0}, std::nullopt}, Case{{0, 2, 2}, 1}, Case{{1, 3, 1}, 1}, Case{{4, 5, 0}, 4},
                          Case{{6, 9, 0}, 5}, Case{{7, 9, 0}, 5}}) {
        const auto progress = progressOfGrade(QStringLiteral("w"), c.grade);
        EXPECT_EQ(progress ? std::optional(progress->box) : std::nullopt, c.box) << "grade " << c.grade.grade;
    }
    for (int box = 1; box <= 5; ++box)
        EXPECT_EQ(vocab::voctool::gradeOfProgress({QStringLiteral("w"), box, 2, 1}), (KvtmlGrade{box, 2, 1}));
}

TEST_F(ProgressCommand, RefusesTwoActionsAtOnceAndAMissingDocument)
{
    // x.kvtml does not exist, yet this run ends with 2 and not 1: two actions at once are a wrong
    // command line, whatever the state of the document.
    const auto both = voctool({QStringLiteral("progress"), base.directory(), QStringLiteral("--reset"),
                               QStringLiteral("--import"), path("x.kvtml")});
    EXPECT_EQ(both.exitCode, 2);
    const auto missing = voctool(
        {QStringLiteral("progress"), base.directory(), QStringLiteral("--import"), path("x.kvtml")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(path("x.kvtml"))) << missing.err.toStdString();
}

} // namespace
