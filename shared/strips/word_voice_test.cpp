// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/word_voice.h"

#include "shared/frame/testing/config_home.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/testing/strip_rig.h"
#include "shared/strips/testing/voice_log.h"
#include "shared/strips/word_draw.h"
#include "shared/strips/word_show.h"
#include "shared/test_support/no_qt_plugins.h"
#include "shared/test_support/qt_print.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vocab::strip_tick {
namespace {

using store::testing::WordBase;

// The draws of a strip whose show speaks through a voice of the test's, its clock moving on.
class SpokenDrawTest : public ::testing::Test {
protected:
    explicit SpokenDrawTest(WordShowOptions options = {})
        : show(withVoice(std::move(options)))
    {
        rig.clockAdvances = true;
    }

    WordShowOptions withVoice(WordShowOptions options)
    {
        options.voice = log.maker();
        return options;
    }

    testing::VoiceLog log;
    testing::StripRig rig;
    WordShow show;
    StripWords words{rig.Table1, rig.EDPrev, rig.Label1, rig.Label2, rig.Timer1, rig.form1, rig.random, show};
};

TEST_F(SpokenDrawTest, SaysEachNewPairsEnglishWordOnceAndCutsTheLastOneOffAtEachTick)
{
    rig.base.addNumbered(3);
    startupDraw(words);
    EXPECT_EQ(log.said, QStringList{rig.Label1.text()});
    for (int ticks = 1; ticks <= 3; ++ticks) {
        tick(words);
        ASSERT_EQ(log.said.size(), ticks + 1);
        EXPECT_EQ(log.said.last(), rig.Label1.text());
        EXPECT_EQ(log.stops, ticks);
    }
    EXPECT_EQ(log.made, 1);
}

TEST_F(SpokenDrawTest, ABlankEnglishWordSaysNothing)
{
    rig.base.add(QStringLiteral("  "), QStringLiteral("пробел"));
    rig.base.add(QStringLiteral("hedgehog"), QStringLiteral("ёж"));
    startupDraw(words);
    int hedgehogs = rig.Label1.text() == QStringLiteral("hedgehog");
    int blanks = 1 - hedgehogs;
    for (int ticks = 0; ticks < 4; ++ticks) { // two records: the draws take turns
        tick(words);
        (rig.Label1.text() == QStringLiteral("hedgehog") ? hedgehogs : blanks) += 1;
    }
    EXPECT_GE(blanks, 2);
    EXPECT_EQ(log.said, QStringList(hedgehogs, QStringLiteral("hedgehog")));
    EXPECT_EQ(log.stops, 4);
}

TEST_F(SpokenDrawTest, AFailedTickSaysNothing)
{
    rig.base.add(QStringLiteral("hedgehog"), QStringLiteral("ёж"));
    rig.base.add(std::nullopt, QStringLiteral("пусто"));
    rig.EDPrev.setText(QStringLiteral("0")); // the blank word's record is drawn next
    EXPECT_ANY_THROW(tick(words));
    EXPECT_TRUE(log.said.isEmpty());
}

class HiddenEnglishTest : public SpokenDrawTest {
protected:
    HiddenEnglishTest()
        : SpokenDrawTest({50, true, false})
    {
    }
};

TEST_F(HiddenEnglishTest, IsHeardWhenItShowsAndNeverOnceTheNextTickHasBegun)
{
    rig.base.add(QStringLiteral("hedgehog"), QStringLiteral("ёж"));
    startupDraw(words);
    EXPECT_TRUE(log.said.isEmpty()); // heard at once, it would give the answer away
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.Label2.isVisible(); }, 5000));
    EXPECT_EQ(log.said, QStringList{QStringLiteral("hedgehog")});

    tick(words); // one record: the same pair again, its English word hidden anew
    show.tickBegins();
    QTest::qWait(100);
    EXPECT_EQ(log.said.size(), 1);
}

TEST(SpeechSettingTest, OnlyWithTheSettingOnIsAVoiceMade)
{
    vocab::frame::testing::ConfigHome home;
    testing::VoiceLog log;
    EXPECT_FALSE(WordShow(WordShowOptions::fromSettings(log.maker())).speaks());
    EXPECT_EQ(log.made, 0);
    home.writeSettings("[strips]\nspeakEnglish=true\n");
    EXPECT_TRUE(WordShow(WordShowOptions::fromSettings(log.maker())).speaks());
    EXPECT_EQ(log.made, 1);
}

QStringList g_warnings;

void noteWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

TEST(SpeechEngineTest, WithoutOneTheStripSaysSoOnceAndSpeaksNothing)
{
    vocab::frame::testing::ensureApplication();
    vocab::frame::testing::ConfigHome home;
    home.writeSettings("[strips]\nspeakEnglish=true\n");
    const vocab::test_support::NoQtPlugins noEngines;
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(noteWarning);
    testing::StripRig rig;
    rig.clockAdvances = true;
    WordShow show(WordShowOptions::fromSettings());
    StripWords words{rig.Table1, rig.EDPrev, rig.Label1, rig.Label2, rig.Timer1, rig.form1, rig.random, show};
    rig.base.addNumbered(2);
    startupDraw(words);
    tick(words);
    tick(words);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(show.speaks());
    ASSERT_EQ(g_warnings.size(), 1) << g_warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(g_warnings[0].contains(QStringLiteral("qt6-speech-flite-plugin"))) << g_warnings[0].toStdString();
}

} // namespace
} // namespace vocab::strip_tick
