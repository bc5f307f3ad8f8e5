// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Vocblink in the learning mode: the learner's clicks and keys mark the pair shown; with the mode
// off they do what they did, and nothing of the mode is made.

#include "flash_strip/flash_window.h"
#include "flash_strip/testing/flash_base.h"

#include "shared/learning/testing/learning_strip_fixture.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vocab::vocblink {
namespace {

// The member base is constructed before a test body runs, so it is in place when start() is
// called.
class FlashLearning : public vocab::learning::testing::LearningStripFixture<TForm1> {
protected:
    // In the form's coordinates, as the clicks are sent to the form itself: the labels let mouse
    // events through, and the window judges by the release point.
    QPoint onLabel1() const { return form->Label1->geometry().center(); }

    testing::FlashBase base;
};

TEST_F(FlashLearning, ClicksAndKeysMarkTheShownPair)
{
    start(true);
    ASSERT_NE(form->learning(), nullptr);
    struct Gesture {
        const char *name;
        std::function<void()> make;
        int boxAfter;
    };
    // The steps build on each other, so their order matters: a "known" mark moves the pair up one
    // box from where the previous step left it, and an "unknown" mark sends it back to box 1.
    // After 2, 3 and 4, Shift+left click gives 1 and the next K gives 2 again.
    const std::vector<Gesture> gestures{
        {"left click on the word", [&] { QTest::mouseClick(form.get(), Qt::LeftButton, {}, onLabel1()); }, 2},
        {"K", [&] { QTest::keyClick(form.get(), Qt::Key_K); }, 3},
        {"left click on the black", [&] { QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(120, 27)); }, 4},
        {"Shift+left click", [&] { QTest::mouseClick(form.get(), Qt::LeftButton, Qt::ShiftModifier, onLabel1()); }, 1},
        {"K again", [&] { QTest::keyClick(form.get(), Qt::Key_K); }, 2},
        {"middle click", [&] { QTest::mouseClick(form.get(), Qt::MiddleButton, {}, onLabel1()); }, 1},
        {"K once more", [&] { QTest::keyClick(form.get(), Qt::Key_K); }, 2},
        {"N", [&] { QTest::keyClick(form.get(), Qt::Key_N); }, 1},
    };
    for (const Gesture &gesture : gestures) {
        gesture.make();
        EXPECT_EQ(boxOfShownWord(), gesture.boxAfter) << gesture.name;
    }
    EXPECT_TRUE(form->learning()->lastConfirmation().contains(form->Label1->text()));
    EXPECT_FALSE(form->PopupMenu1->isVisible());
    // The point must lie outside both labels: a right click makes no mark and falls through to the
    // ordinary release handling, which ignores releases over a label.
    QTest::mouseClick(form.get(), Qt::RightButton, {}, QPoint(120, 27));
    EXPECT_TRUE(form->PopupMenu1->isVisible()) << "the right button keeps its menu";
    form->PopupMenu1->close();
}

TEST_F(FlashLearning, OffTheGesturesMarkNothingAndNoProgressFileIsMade)
{
    start(false);
    EXPECT_EQ(form->learning(), nullptr);
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, onLabel1());
    QTest::keyClick(form.get(), Qt::Key_K);
    // Runs a tick at once, without waiting for the interval, so that drawing a pair is covered as
    // well as the gestures.
    Q_EMIT form->Timer1->timeout();
    EXPECT_FALSE(QDir(data.path() + QStringLiteral("/vocab")).exists());
}

} // namespace
} // namespace vocab::vocblink
