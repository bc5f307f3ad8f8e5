// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vocblink with the speech setting on, as a user hears it: flite speaking into an audio server of
// the test's own, whose recording sox measures tick by tick.

#include "flash_strip/flash_window.h"

#include "flash_strip/testing/flash_base.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/config_home.h"
#include "shared/speech/testing/null_sink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vocab::vocblink {
namespace {

using vocab::speech::testing::NullSink;
using vocab::speech::testing::Sound;

const QString kWord = QStringLiteral("hedgehog");
const QString kPhrase = QStringLiteral("a hedgehog is a small animal with spines all over its back");
constexpr double kWhisper = 0.001; // of full scale: the level below which a stretch is silent

// One audio server for all the tests of the program: its audio engine, once connected, stays
// with the server it found first.
class AudioServer : public ::testing::Environment {
public:
    void SetUp() override
    {
        s_sink = NullSink::start(s_whyNone);
        if (s_sink)
            qputenv("PULSE_SERVER", s_sink->server().toUtf8());
    }
    void TearDown() override { s_sink.reset(); }

    static NullSink *sink() { return s_sink.get(); }
    static inline QString s_whyNone;

private:
    static inline std::unique_ptr<NullSink> s_sink;
};

const auto *const kAudioServer = ::testing::AddGlobalTestEnvironment(new AudioServer);

// A flash strip over a word base of two records, one of them with a blank English word, so that
// its ticks take turns between them; only flite among the speech engines, so that the voice is
// the one recorded wherever the desktop has speech-dispatcher too.
class SpokenStripTest : public ::testing::Test, public vocab::frame::testing::WithApplication {
protected:
    explicit SpokenStripTest(const QString &english = kWord)
        : base({{1, english, QStringLiteral("ёж"), {}}, {2, QStringLiteral("   "), QStringLiteral("пусто"), {}}})
    {
    }

    void SetUp() override
    {
        sink = AudioServer::sink();
        if (!sink)
            GTEST_SKIP() << "no audio server can be started here: " << AudioServer::s_whyNone.toStdString();
        home.writeSettings("[strips]\nspeakEnglish=true\n");
        const QString flite = QLibraryInfo::path(QLibraryInfo::PluginsPath)
            + QStringLiteral("/texttospeech/libqtexttospeech_flite.so");
        ASSERT_TRUE(QFile::exists(flite)) << "install qt6-speech-flite-plugin";
        ASSERT_TRUE(QDir().mkpath(m_plugins.path() + QStringLiteral("/texttospeech")));
        ASSERT_TRUE(QFile::link(flite, m_plugins.path() + QStringLiteral("/texttospeech/libqtexttospeech_flite.so")));
        m_libraryPaths = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({m_plugins.path()});
    }

    void TearDown() override
    {
        form.reset();
        if (!m_libraryPaths.isEmpty())
            QCoreApplication::setLibraryPaths(m_libraryPaths);
    }

    struct Tick {
        double at; // seconds into the recording
        QString english;
    };

    // Starts the strip and lets it tick every INTERVALMS until it has ticked COUNT times, noting
    // where in the recording each tick came and which English word it showed; then stops it.
    std::vector<Tick> tickAndRecord(int intervalMs, int count)
    {
        form = std::make_unique<TForm1>();
        form->FormCreate();
        form->show();
        EXPECT_TRUE(form->wordShow().speaks());
        std::vector<Tick> ticks;
        // Connected after the strip's own handler: it runs once the tick has shown its pair.
        QObject::connect(form->Timer1, &vocab::frame::Timer::timeout, form.get(), [&] {
            ticks.push_back({sink->recordedSeconds(), form->Label1->text()});
        });
        form->Timer1->setEnabled(false);
        form->Timer1->setInterval(quint32(intervalMs));
        form->Timer1->setEnabled(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return int(ticks.size()) >= count; }, 10 * intervalMs * count));
        form->Timer1->setEnabled(false);
        return ticks;
    }

    NullSink *sink = nullptr;
    vocab::frame::testing::ConfigHome home;
    testing::FlashBase base;
    std::unique_ptr<TForm1> form;

private:
    QTemporaryDir m_plugins;
    QStringList m_libraryPaths;
};

TEST_F(SpokenStripTest, SaysTheWordAfterItsTickAndNothingAfterABlankWordsTick)
{
    constexpr double kInterval = 2.0;
    const std::vector<Tick> ticks = tickAndRecord(int(kInterval * 1000), 4);
    ASSERT_EQ(ticks.size(), 4u);
    ASSERT_TRUE(sink->waitUntilRecorded(ticks.back().at + kInterval));
    int words = 0;
    for (size_t i = 0; i < ticks.size(); ++i) {
        const double end = i + 1 < ticks.size() ? ticks[i + 1].at : ticks[i].at + kInterval;
        const Sound heard = sink->measure(ticks[i].at, end);
        SCOPED_TRACE(QStringLiteral("tick %1 (%2) at %3 s: loudest %4, sound for %5 s")
                         .arg(i)
                         .arg(ticks[i].english)
                         .arg(ticks[i].at)
                         .arg(heard.maxLevel)
                         .arg(heard.soundSeconds)
                         .toStdString());
        if (ticks[i].english == kWord) {
            ++words;
            EXPECT_GT(heard.maxLevel, 0.05);
            // flite says "hedgehog" in about half a second
            EXPECT_GT(heard.soundSeconds, 0.25);
            EXPECT_LT(heard.soundSeconds, 1.5);
        } else {
            EXPECT_LT(heard.maxLevel, kWhisper);
        }
    }
    EXPECT_EQ(words, 2); // the ticks take turns between the two records
}

class SpokenPhraseTest : public SpokenStripTest {
protected:
    SpokenPhraseTest()
        : SpokenStripTest(kPhrase)
    {
    }
};

TEST_F(SpokenPhraseTest, ANewTickCutsOffTheWordStillBeingSpoken)
{
    // The phrase takes flite some four seconds; the blank word's tick comes one second in.
    const std::vector<Tick> ticks = tickAndRecord(1000, 4);
    ASSERT_EQ(ticks.size(), 4u);
    ASSERT_TRUE(sink->waitUntilRecorded(ticks.back().at + 3.0));
    for (size_t i = 0; i + 1 < ticks.size(); ++i) {
        if (ticks[i].english != kPhrase)
            continue;
        const Sound phrase = sink->measure(ticks[i].at, ticks[i + 1].at);
        // What the voice had sent to the server before the cut still plays out; then silence.
        const Sound after = sink->measure(ticks[i + 1].at + 0.5,
                                          i + 2 < ticks.size() ? ticks[i + 2].at : ticks[i + 1].at + 3.0);
        SCOPED_TRACE(QStringLiteral("tick %1: phrase loudest %2, after the cut loudest %3")
                         .arg(i)
                         .arg(phrase.maxLevel)
                         .arg(after.maxLevel)
                         .toStdString());
        EXPECT_GT(phrase.maxLevel, 0.05);
        EXPECT_GT(phrase.soundSeconds, 0.6); // still speaking at the cut
        EXPECT_LT(after.maxLevel, kWhisper);
    }
}

} // namespace
} // namespace vocab::vocblink
