// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Vocstrip in the learning mode: a click on the pair and the keys K and N mark it; with the mode
// off a click does nothing and the interval box takes its keys as before.

#include "picture_strip/strip_window.h"
#include "picture_strip/testing/picture_folder.h"

#include "shared/frame/testing/box_answerer.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/learning/testing/learning_strip_fixture.h"
#include "shared/store/testing/word_base.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vocab::vocstrip {
namespace {

using vocab::store::testing::WordBase;

class StripLearning : public vocab::learning::testing::LearningStripFixture<TForm1> {
protected:
    void SetUp() override
    {
        LearningStripFixture::SetUp();
        m_work.writeLocator(base.directory());
        testing::writePictures();
    }
    // Keys as a keyboard sends them: to the widget with the focus.
    void type(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    WordBase base{WordBase::numbered(3)};
    vocab::frame::testing::BoxAnswerer answerer;

private:
    vocab::frame::testing::ProgramDirectory m_work;
};

TEST_F(StripLearning, ClicksOnThePairAndKeysMarkIt)
{
    start(true);
    ASSERT_NE(form->learning(), nullptr);
    form->activateWindow();
    struct Gesture {
        const char *name;
        std::function<void()> make;
        int boxAfter;
    };
    const std::vector<Gesture> gestures{
        {"left click on the word", [&] { QTest::mouseClick(form->Label1, Qt::LeftButton); }, 2},
        {"K", [&] { type(Qt::Key_K); }, 3},
        {"left click on the picture", [&] { QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(490, 35)); }, 4},
        {"Shift+left click", [&] { QTest::mouseClick(form->Label2, Qt::LeftButton, Qt::ShiftModifier); }, 1},
        {"K again", [&] { type(Qt::Key_K); }, 2},
        {"middle click", [&] { QTest::mouseClick(form->Label1, Qt::MiddleButton); }, 1},
        {"N", [&] { type(Qt::Key_N); }, 1},
    };
    for (const Gesture &gesture : gestures) {
        gesture.make();
        EXPECT_EQ(boxOfShownWord(), gesture.boxAfter) << gesture.name;
    }
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("10")) << "the keys went to the strip, not the box";
}

TEST_F(StripLearning, OffAClickMarksNothingAndTheIntervalBoxKeepsItsKeys)
{
    start(false);
    EXPECT_EQ(form->learning(), nullptr);
    form->activateWindow();
    QTest::mouseClick(form->Label1, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    type(Qt::Key_K);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("10k"));
    EXPECT_FALSE(QDir(data.path() + QStringLiteral("/vocab")).exists());
}

} // namespace
} // namespace vocab::vocstrip
