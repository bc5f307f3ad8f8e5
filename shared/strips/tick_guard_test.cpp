// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/tick_guard.h"

#include "shared/core/failure.h"
#include "shared/frame/message_box.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/store/server_unreachable.h"
#include "shared/strips/testing/strip_rig.h"
#include "shared/test_support/qt_print.h"

#include <QLabel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace vocab::strip_tick {
namespace {

// Ticks of a real timer, connected through a TickGuard as the strips connect Timer1. The tick
// is the strips' own unless a test gives another body.
class TickGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame::clearEndRequest();
        QObject::connect(&rig.Timer1, &frame::Timer::timeout, &receiver, guard.wrap([this] {
            ++ticksRun;
            deepest = std::max(deepest, guard.ticksRunning());
            body();
        }));
        QObject::connect(&rig.Timer1, &frame::Timer::timeout, &receiver, [this] { ++ticksDue; });
        rig.Timer1.setInterval(5);
    }

    // Waits for CONDITION while the event loop runs (and the timer with it).
    static bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 20000); }

    // Keeps the first box open until TICKS more ticks have come due, noting how many ticks ran
    // by then; later boxes are answered at once. This runs inside the box's own event loop.
    void holdFirstBoxFor(int ticks)
    {
        answerer.setHold([this, ticks] {
            if (!answerer.seen().isEmpty())
                return false;
            if (dueWhenShown < 0)
                dueWhenShown = ticksDue;
            if (ticksDue < dueWhenShown + ticks)
                return true;
            ranWhileShown = ticksRun;
            return false;
        });
    }

    testing::StripRig rig;
    frame::testing::BoxAnswerer answerer;
    QObject receiver;
    TickGuard guard;
    std::function<void()> body = [this] { tick(rig.words); };
    int ticksRun = 0;
    int ticksDue = 0;
    int deepest = 0; // the most ticks running at once, one inside another's box
    int dueWhenShown = -1;
    int ranWhileShown = -1;
};

TEST_F(TickGuardTest, TicksGoOnWhileATickShowsItsErrorBoxAndRepeatNoBox)
{
    rig.base.addNumbered(2); // with EDPrev empty every tick fails at the draw
    holdFirstBoxFor(1000);
    rig.Timer1.setInterval(1);
    rig.Timer1.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return answerer.seen().size() >= 2; }))
        << ticksRun << " ticks ran, " << answerer.seen().size() << " boxes answered";
    rig.Timer1.setEnabled(false);
    EXPECT_GE(ranWhileShown, 1001); // each tick that came due ran, inside the box
    EXPECT_EQ(answerer.mostOpenAtOnce(), 1);
    EXPECT_EQ(deepest, 2); // the tick in the box, and one tick at a time inside its wait
    EXPECT_EQ(answerer.seen().first().text, "'' is not a valid integer value.");
    EXPECT_EQ(answerer.seen().first().icon, QMessageBox::Critical);
    EXPECT_EQ(guard.ticksRunning(), 0);
}

TEST_F(TickGuardTest, ATickThatSucceedsInsideAFailedTicksBoxShowsItsPair)
{
    rig.base.addNumbered(3);
    rig.clockAdvances = true;
    QStringList shownWhileHeld;
    answerer.setHold([&] {
        if (rig.EDPrev.text().isEmpty())
            rig.EDPrev.setText("0"); // from now on the draws succeed, inside the first box
        if (!shownWhileHeld.contains(rig.Label1.text()))
            shownWhileHeld << rig.Label1.text();
        return shownWhileHeld.size() < 3 && answerer.seen().isEmpty();
    });
    rig.Timer1.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return !answerer.seen().isEmpty(); }));
    rig.Timer1.setEnabled(false);
    EXPECT_EQ(shownWhileHeld.size(), 3) << shownWhileHeld.join(", ").toStdString();
    EXPECT_EQ(answerer.texts(), QStringList{"'' is not a valid integer value."});
}

TEST_F(TickGuardTest, NestingStaysBoundedByTheNumberOfDifferentMessages)
{
    body = [this] { throw Failure(QStringLiteral("failure %1").arg(ticksRun % 3)); };
    // The timer stops when the boxes are let go: ticks every millisecond would otherwise open a
    // box again in each wait as soon as the box above it is answered, and the boxes would never
    // all be answered at the same time.
    answerer.setHold([&] {
        if (ticksRun < 1000)
            return true;
        rig.Timer1.setEnabled(false);
        return false;
    });
    rig.Timer1.setInterval(1);
    rig.Timer1.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return answerer.seen().size() >= 3 && guard.ticksRunning() == 0; }))
        << ticksRun << " ticks ran, " << answerer.seen().size() << " boxes answered";
    EXPECT_GE(ticksRun, 1000);
    EXPECT_EQ(answerer.mostOpenAtOnce(), 3);
    EXPECT_EQ(deepest, 4); // three ticks in their boxes, one more running inside the newest
    const QStringList texts = answerer.texts();
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()), (QSet<QString>{"failure 0.", "failure 1.", "failure 2."}));
}

// Ticks 1 to 5 and 8 to 12 find the server away, each with another text, as a server going down
// and coming up gives; ticks 6 and 7 work. Each box is answered at once.
TEST_F(TickGuardTest, AnUnreachableServerIsToldOncePerOutage)
{
    body = [this] {
        if (ticksRun <= 5 || ticksRun >= 8)
            throw store::ServerUnreachable(QStringLiteral("server away, tick %1").arg(ticksRun));
    };
    rig.Timer1.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return ticksRun >= 12; }));
    rig.Timer1.setEnabled(false);
    EXPECT_EQ(answerer.texts(), (QStringList{"server away, tick 1.", "server away, tick 8."}));
}

TEST_F(TickGuardTest, TicksThatComeDueWhileATickShowsTheEmptyStoreMessageAreSkipped)
{
    holdFirstBoxFor(10);
    rig.Timer1.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return !answerer.seen().isEmpty() && guard.ticksRunning() == 0; }));
    rig.Timer1.setEnabled(false);
    EXPECT_EQ(ranWhileShown, 1);
    EXPECT_EQ(answerer.mostOpenAtOnce(), 1);
    EXPECT_EQ(answerer.texts(), QStringList{kEmptyStoreMessage});
    EXPECT_TRUE(frame::endRequested());
    EXPECT_FALSE(rig.Table1.isOpen());
}

TEST_F(TickGuardTest, TicksRunWhileABoxOfAnotherHandlerIsOpen)
{
    rig.base.addNumbered(2);
    rig.EDPrev.setText("0");
    rig.clockAdvances = true;
    answerer.setHold([&] { return ticksRun < 5; });
    rig.Timer1.setEnabled(true);
    frame::showPlainMessage(QStringLiteral("another handler's message"));
    rig.Timer1.setEnabled(false);
    EXPECT_GE(ticksRun, 5);
    EXPECT_EQ(answerer.texts(), QStringList{"another handler's message"});
    EXPECT_FALSE(rig.Table1.isOpen());
}

} // namespace
} // namespace vocab::strip_tick
