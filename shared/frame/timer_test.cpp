// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/timer.h"

#include "shared/frame/testing/application.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vocab::frame::Timer;

class TimerTest : public testing::Test {
protected:
    void SetUp() override { vocab::frame::testing::ensureApplication(); }
};

TEST_F(TimerTest, StartsOffAndFiresEveryIntervalOnceOn)
{
    Timer timer;
    EXPECT_FALSE(timer.isEnabled());
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.setInterval(10);
    QTest::qWait(50);
    EXPECT_EQ(ticks.count(), 0);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }));
    timer.setEnabled(false);
    const auto stopped = ticks.count();
    QTest::qWait(50);
    EXPECT_EQ(ticks.count(), stopped);
}

TEST_F(TimerTest, AnIntervalOfZeroIsOnButNeverFires)
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.setInterval(0);
    timer.setEnabled(true);
    QTest::qWait(100);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_EQ(ticks.count(), 0);
}

TEST_F(TimerTest, KeepsIntervalsBeyondQtsRange)
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.setInterval(4294967295u);
    timer.setEnabled(true);
    QTest::qWait(50);
    EXPECT_EQ(timer.interval(), 4294967295u);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_EQ(ticks.count(), 0);
}

// Each case re-starts a 300 ms timer 150 ms in; a reference mark at 350 ms must come before
// the first tick, which is now due at 450 ms instead of 300 ms.
struct RestartCase {
    const char *name;
    void (*restart)(Timer &);
    bool countsAfresh;
};

class TimerRestartTest : public TimerTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(TimerRestartTest, ARestartCountsTheFullIntervalFromThatMoment)
{
    Timer timer;
    QStringList events;
    QObject::connect(&timer, &Timer::timeout, [&] { events << "tick"; });
    timer.setInterval(300);
    timer.setEnabled(true);
    QTimer::singleShot(150, [&] { GetParam().restart(timer); });
    QTimer::singleShot(350, [&] { events << "mark"; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }));
    const QStringList expected = GetParam().countsAfresh ? QStringList{"mark", "tick"} : QStringList{"tick", "mark"};
    EXPECT_EQ(events.mid(0, 2), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TimerRestartTest,
                         testing::Values(RestartCase{"OffAndOn",
                                                     [](Timer &t) {
                                                         t.setEnabled(false);
                                                         t.setEnabled(true);
                                                     },
                                                     true},
                                         RestartCase{"SameInterval", [](Timer &t) { t.setInterval(300); }, true},
                                         RestartCase{"OnAgain", [](Timer &t) { t.setEnabled(true); }, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TimerTest, GoesOnFiringWhileItsHandlerWaitsInANestedLoop)
{
    Timer timer;
    int ticks = 0;
    int ticksInsideWait = 0;
    QObject::connect(&timer, &Timer::timeout, [&] {
        if (++ticks > 1)
            return;
        QEventLoop wait; // what a message box's exec() runs
        QObject::connect(&timer, &Timer::timeout, &wait, [&] {
            if (++ticksInsideWait == 2)
                wait.quit();
        });
        wait.exec();
    });
    timer.setInterval(10);
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticksInsideWait >= 2; }));
    EXPECT_GE(ticks, 3);
}

} // namespace
