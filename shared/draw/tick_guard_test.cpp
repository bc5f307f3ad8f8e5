#include "draw/tick_guard.h"

#include "draw/testing/qt_print.h"
#include "draw/testing/strip_rig.h"
#include "frame/message_box.h"
#include "frame/testing/box_answerer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vocab::draw {
namespace {

// Ticks of a real timer, connected through a TickGuard as the strips connect Timer1.
class TickGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame::clearEndRequest();
        QObject::connect(&rig.Timer1, &frame::Timer::timeout, &receiver,
                         guard.wrap([this] {
                             ++ticksRun;
                             tick(rig.words);
                         }));
        QObject::connect(&rig.Timer1, &frame::Timer::timeout, &receiver, [this] { ++ticksDue; });
        rig.Timer1.setInterval(5);
    }

    // Waits for CONDITION while the event loop runs (and the timer with it).
    static bool waitFor(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(condition, 20000);
    }

    // Keeps the first box open until ten more ticks have come due, noting how many ticks ran
    // by then; later boxes are answered at once. This runs inside the box's own event loop.
    void holdFirstBoxForTenTicks()
    {
        answerer.setHold([this] {
            if (!answerer.seen().isEmpty())
                return false;
            if (dueWhenShown < 0)
                dueWhenShown = ticksDue;
            if (ticksDue < dueWhenShown + 10)
                return true;
            ranWhileShown = ticksRun;
            return false;
        });
    }

    testing::StripRig rig;
    frame::testing::BoxAnswerer answerer;
    QObject receiver;
    TickGuard guard;
    int ticksRun = 0;
    int ticksDue = 0;
    int dueWhenShown = -1;
    int ranWhileShown = -1;
};

TEST_F(TickGuardTest, TicksThatComeDueWhileATickShowsItsErrorBoxAreSkipped)
{
    rig.base.addNumbered(2); // with EDPrev empty every tick fails at the draw
    holdFirstBoxForTenTicks();
    rig.Timer1.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return answerer.seen().size() >= 3; }));
    rig.Timer1.setEnabled(false);
    EXPECT_EQ(ranWhileShown, 1);
    EXPECT_EQ(answerer.mostOpenAtOnce(), 1);
    EXPECT_EQ(answerer.seen().first().text, "'' is not a valid integer value.");
    EXPECT_EQ(answerer.seen().first().icon, QMessageBox::Critical);
    EXPECT_FALSE(guard.tickRunning());
}

TEST_F(TickGuardTest, TicksThatComeDueWhileATickShowsTheEmptyStoreMessageAreSkipped)
{
    holdFirstBoxForTenTicks();
    rig.Timer1.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return !answerer.seen().isEmpty() && !guard.tickRunning(); }));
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
} // namespace vocab::draw
