// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's progress on a base that others change, on both kinds of base: it is kept by the
// English word, so what happens to the other records, the numbers, the Russian side and the
// transcription, a restore and a copy to a server leave it where it was, and a deleted word's
// progress goes at its next draw.

#include "shared/frame/main_window.h"
#include "shared/learning/learning_draw.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/word_base.h"
#include "shared/store/word_base.h"
#include "shared/strips/testing/strip_rig.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vocab::learning {
namespace {

using store::testing::BaseKind;
using store::testing::WordBase;

class ProgressOn : public store::testing::AnyBaseTest {
protected:
    void SetUp() override
    {
        AnyBaseTest::SetUp();
        if (IsSkipped())
            return;
        frame::clearEndRequest();
        base = makeBase(WordBase::numbered(20));
        rig.clockAdvances = true;
        rig.words.pairDraw = &draw;
        rig.Table1.setDatabaseName(base->databaseName());
        // word3 the learner knows well; word7 too, and someone deletes it.
        draw.progress().put({WordBase::englishWord(3), 4, 3, 0});
        draw.progress().put({WordBase::englishWord(7), 4, 3, 0});
    }

    // Ticks until word3 shows, up to a bound; how many ticks that took (the bound: never).
    int ticksUntilWord3Shows()
    {
        strip_tick::startupDraw(rig.words);
        for (int i = 0; i < 2000; ++i) {
            if (rig.Label1.text() == WordBase::englishWord(3))
                return i;
            strip_tick::tick(rig.words);
        }
        return 2000;
    }

    std::unique_ptr<store::testing::AnyBase> base;
    QTemporaryDir learner;
    strip_tick::testing::StripRig rig;
    LearningDraw draw{rig.random, learner.filePath(QStringLiteral("progress.db"))};
};

TEST_P(ProgressOn, OtherRecordsNumbersAndTheRussianSideChangingKeepIt)
{
    base->add({{500, QStringLiteral("newcomer"), QStringLiteral("новичок"), {}}});
    base->runAsOtherProgram(QStringLiteral("UPDATE enru SET \"Npp\" = \"Npp\" + 1000"));
    base->runAsOtherProgram(
        QStringLiteral("UPDATE enru SET \"Rword\" = 'другое', \"Trans\" = '[x]' WHERE \"Eword\" = 'word3'"));
    base->runAsOtherProgram(QStringLiteral("DELETE FROM enru WHERE \"Eword\" IN ('word1', 'word7')"));
    EXPECT_LT(ticksUntilWord3Shows(), 2000) << "the known word is found where it is now";
    EXPECT_EQ(rig.Label2.text(), QStringLiteral("другое"));
    for (int i = 0; i < 300; ++i)
        strip_tick::tick(rig.words);
    EXPECT_EQ(draw.progress().box(WordBase::englishWord(3)), 4);
    EXPECT_EQ(draw.progress().entries().size(), 1u) << "the deleted word's progress is gone";
}

TEST_P(ProgressOn, ARestoreOrACopyOfTheBaseKeepsIt)
{
    const std::unique_ptr<store::WordBase> words = store::openWordBase(base->databaseName());
    if (GetParam() == BaseKind::Directory) {
        QTemporaryDir copies;
        const QString copy = copies.filePath(QStringLiteral("enru.db"));
        words->backUp(copy);
        base->runAsOtherProgram(QStringLiteral("DELETE FROM enru"));
        words->restore(copy);
    }
    // On a server: the base is what `voctool copy` makes of a directory base, the same words.
    EXPECT_LT(ticksUntilWord3Shows(), 2000);
    EXPECT_EQ(draw.progress().box(WordBase::englishWord(3)), 4);
    EXPECT_EQ(draw.progress().box(WordBase::englishWord(7)), 4);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ProgressOn, ::testing::Values(BaseKind::Directory, BaseKind::Server),
                         store::testing::baseKindName);

} // namespace
} // namespace vocab::learning
