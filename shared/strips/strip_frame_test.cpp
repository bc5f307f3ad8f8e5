// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/strip_frame.h"

#include "shared/core/failure.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/config_home.h"
#include "shared/store/table.h"
#include "shared/store/testing/word_base.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using vocab::frame::StripDesign;
using vocab::frame::StripFrame;

// Has the same values as the Vocstrip entry of stripDesigns(). In order: caption, client size,
// outer width, minimum and maximum outer height, place. The tests below expect the client size and
// the place; the outer limits are only carried along.
const StripDesign kVocstrip{"Vocstrip", {500, 71}, 508, 99, 105, {203, 120}};

// The first number is what the system's hit test answered, the second what the border-drag rule
// must make of it.
struct HitCase {
    int system;
    int ours;
};

class BorderDragTest : public testing::TestWithParam<HitCase> {};

// The rule is a plain function on numbers outside the Windows-only part, so the table runs on
// every platform without a window or a message. Only 18 changes, to 2; a 2 that is already the
// caption stays 2, and the values on either side of 18 (17 and 20) pass through.
TEST_P(BorderDragTest, TurnsOnlyTheBorderIntoTheCaption)
{
    EXPECT_EQ(vocab::frame::borderDragHitTest(GetParam().system), GetParam().ours);
}

// HTERROR, HTNOWHERE, HTCLIENT, HTCAPTION, HTSYSMENU, HTMINBUTTON, HTMAXBUTTON, HTLEFT,
// HTBOTTOMRIGHT, HTBORDER, HTCLOSE.
INSTANTIATE_TEST_SUITE_P(Table, BorderDragTest,
                         testing::Values(HitCase{-2, -2}, HitCase{0, 0}, HitCase{1, 1}, HitCase{2, 2}, HitCase{3, 3},
                                         HitCase{8, 8}, HitCase{9, 9}, HitCase{10, 10}, HitCase{17, 17}, HitCase{18, 2},
                                         HitCase{20, 20}));

// The end request is shared by the whole process, so it is cleared both before and after each
// test; otherwise a strip closed in one test would make the next one see an end it never asked
// for.
class StripFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget is built, and each test here
        // builds a StripFrame.
        vocab::frame::testing::ensureApplication();
        vocab::frame::clearEndRequest();
    }
    void TearDown() override { vocab::frame::clearEndRequest(); }
};

TEST_F(StripFrameTest, StaysOnTopAtItsDesignedPlaceAndClientSizeWhichNothingResizes)
{
    StripFrame strip(kVocstrip);
    EXPECT_EQ(strip.windowTitle(), "Vocstrip");
    EXPECT_TRUE(strip.windowFlags() & Qt::WindowStaysOnTopHint);
    // The designed place holds while the "remember" setting is off; with it on, the constructor
    // takes rememberedStartPlace() instead.
    EXPECT_EQ(strip.pos(), QPoint(203, 120));
    EXPECT_EQ(strip.minimumSize(), QSize(500, 71));
    EXPECT_EQ(strip.maximumSize(), QSize(500, 71));
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    // setFixedSize made the minimum and maximum equal, so Qt bounds the request for 600x90 back to
    // 500x71.
    strip.resize(600, 90);
    EXPECT_EQ(strip.size(), QSize(500, 71));
}

TEST_F(StripFrameTest, ClosingRequestsTheEndWithoutHidingTheWindow)
{
    StripFrame strip(kVocstrip);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    EXPECT_FALSE(vocab::frame::endRequested());
    vocab::frame::closeMainWindow(strip);
    EXPECT_TRUE(vocab::frame::endRequested());
    // Closing only raises the end flag; the window itself stays shown.
    EXPECT_TRUE(strip.isVisible());
}

TEST_F(StripFrameTest, StepsAsideFromTheAboveStateAndBackWhereItIsShown)
{
    StripFrame strip(kVocstrip);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    const QPoint place = strip.pos();
    // The repeated values take stepAside() through its early return, where the flags are already
    // as asked; the others cover the change in both directions.
    for (const bool aside : {true, true, false, false, true, false}) {
        strip.stepAside(aside);
        EXPECT_EQ(strip.steppedAside(), aside);
        EXPECT_EQ(bool(strip.windowFlags() & Qt::WindowStaysOnTopHint), !aside);
        // The widget and its native window hold separate copies of the flags, and stepAside() sets
        // each one itself, so both are checked. The native window exists here because the strip
        // has been shown.
        EXPECT_EQ(bool(strip.windowHandle()->flags() & Qt::WindowStaysOnTopHint), !aside);
        // Still shown, in its place, with the rest of its frame.
        EXPECT_TRUE(strip.isVisible());
        EXPECT_EQ(strip.pos(), place);
        EXPECT_EQ(strip.size(), QSize(500, 71));
        // stepAside() flips one flag in a copy of the current ones, so the fixed-border hint must
        // survive every round.
        EXPECT_TRUE(strip.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    }
}

TEST_F(StripFrameTest, StaysAboveWithTheStepAsideSettingWhereNoWindowIsFullscreen)
{
    // Must come before the strip: the constructor reads the setting once, and only then creates
    // the FullscreenWatcher and applies its first answer.
    const vocab::frame::testing::ConfigHome home;
    home.writeSettings("[strips]\nstepAsideForFullscreen=true\n");
    StripFrame strip(kVocstrip);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    EXPECT_FALSE(strip.steppedAside());
}

class ShowTimeCheckTest : public StripFrameTest {
protected:
    // Runs the show-time check on a table holding RECORDS and tells whether it asked for the
    // program's end. SetUp has cleared the flag, so a true answer can only come from this check.
    // The table must be closed again either way.
    bool check(const std::vector<vocab::store::WordRecord> &records)
    {
        vocab::store::testing::WordBase base(records);
        vocab::store::Table table("Table1");
        table.setDatabaseName(base.directory());
        table.setTableName("enru.db");
        StripFrame strip(kVocstrip);
        vocab::frame::showTimeCheck(table, strip);
        EXPECT_FALSE(table.isOpen());
        return vocab::frame::endRequested();
    }
};

// With no records the table is at its end straight after first(), which is what makes
// showTimeCheck() close the form.
TEST_F(ShowTimeCheckTest, AnEmptyWordTableEndsTheProgram)
{
    EXPECT_TRUE(check({}));
}

// One record is the smallest table that is not at its end after first().
TEST_F(ShowTimeCheckTest, AWordTableWithRecordsLetsItRun)
{
    EXPECT_FALSE(check(vocab::store::testing::WordBase::numbered(1)));
}

TEST_F(ShowTimeCheckTest, ATableThatCannotOpenFailsAndLeavesTheProgramRunning)
{
    vocab::store::testing::WordBase base;
    vocab::store::Table table("Table1");
    table.setDatabaseName(base.directory());
    table.setTableName("missing.db");
    StripFrame strip(kVocstrip);
    // The failure leaves showTimeCheck() before it reaches the end-of-table test, so a missing
    // table is not taken for an empty one and the end flag stays down.
    EXPECT_THROW(vocab::frame::showTimeCheck(table, strip), vocab::Failure);
    EXPECT_FALSE(table.isOpen());
    EXPECT_FALSE(vocab::frame::endRequested());
}

} // namespace
