// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's geometry as the user changes it: the splitter's drag and its limits, the size
// limits, and the tab order of the buttons.

#include "editor/testing/editor_rig.h"

#include "shared/frame/splitter_bar.h"
#include "shared/test_support/qt_print.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;

class EditorLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { rig.start(); }

    // A left-button drag on the splitter by TRAVEL pixels; ESCAPEAT, when set, is the travel at
    // which the user presses Esc before moving on.
    void drag(int travel, std::optional<int> escapeAt = std::nullopt)
    {
        QWidget *splitter = form.Splitter1;
        const QPoint start(100, 1);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        if (escapeAt) {
            send(QEvent::MouseMove, start + QPoint(0, *escapeAt), Qt::LeftButton);
            QTest::keyClick(splitter, Qt::Key_Escape);
        }
        send(QEvent::MouseMove, start + QPoint(0, travel), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + QPoint(0, travel), Qt::NoButton);
        form.layout()->activate();
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QWidget *splitter = form.Splitter1;
        QMouseEvent event(type, at, splitter->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(splitter, &event);
    }

    EditorRig rig{numberedWords(3)};
    TForm1 &form = rig.form();
};

TEST_F(EditorLayoutTest, SplitterDragsThePanelBorderWithinItsLimits)
{
    EXPECT_EQ(form.Splitter1->geometry(), QRect(0, 85, 536, 3));
    EXPECT_EQ(form.Splitter1->cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 88, 536, 252));
    struct Case {
        int travel;
        int panel2;
    };
    const Case cases[] = {
        {50, 135},              // free
        {-20, 115}, {-15, 85},  // 100 or less snaps to the minimum
        {16, 101},  {-300, 85}, // never lower than the minimum
        {500, 237},             // the grid panel keeps 100 pixels
    };
    for (const Case &c : cases) {
        drag(c.travel);
        EXPECT_EQ(form.Panel2->height(), c.panel2) << c.travel;
        EXPECT_EQ(form.Panel1->height(), 340 - 3 - c.panel2) << c.travel;
        EXPECT_EQ(form.Splitter1->y(), c.panel2);
    }
}

TEST_F(EditorLayoutTest, EscEndsADragWhereItIs)
{
    drag(80, 40);
    EXPECT_EQ(form.Panel2->height(), 125);
}

TEST_F(EditorLayoutTest, TheWindowKeepsItsWidthAndMinimumHeight)
{
    EXPECT_EQ(form.minimumSize(), QSize(536, 340));
    EXPECT_EQ(form.maximumWidth(), 536);
    EXPECT_EQ(form.maximumHeight(), QWIDGETSIZE_MAX);
    form.resize(800, 200);
    EXPECT_EQ(form.size(), QSize(536, 340));
    form.resize(536, 500);
    form.layout()->activate();
    EXPECT_EQ(form.Panel2->height(), 85); // only the grid panel grows
    EXPECT_EQ(form.Panel1->height(), 412);
}

TEST_F(EditorLayoutTest, ResizingAfterADragChangesOnlyTheGridPanel)
{
    form.resize(536, 600);
    form.layout()->activate();
    drag(400); // the button panel 485 high, the grid panel 112
    ASSERT_EQ(form.Panel2->height(), 485);
    for (const int height : {340, 450, 700}) {
        form.resize(536, height);
        form.layout()->activate();
        EXPECT_EQ(form.Panel2->height(), 485) << height;
        EXPECT_EQ(form.Splitter1->y(), 485) << height;
        EXPECT_EQ(form.Panel1->y(), 488) << height;
        EXPECT_EQ(form.Panel1->height(), std::max(0, height - 488)) << height;
    }
    form.resize(536, 340);
    form.layout()->activate();
    drag(-10); // up: at most the client height less 103
    EXPECT_EQ(form.Panel2->height(), 237);
}

TEST_F(EditorLayoutTest, TabCyclesThroughTheEnabledButtonsInDesignOrder)
{
    const auto cycle = [] {
        QStringList order;
        QWidget *first = QApplication::focusWidget();
        do {
            auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
            order << (button ? button->text() : QStringLiteral("?"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (QApplication::focusWidget() != first && order.size() < 20);
        return order;
    };
    EXPECT_EQ(cycle(), QStringList({"Input Dates", "№ П/п", "Англ", "Рус", "Транскр", "EXIT", "Переконнект", "Help"}));
    rig.click(form.Button1);
    form.Button2->setFocus();
    EXPECT_EQ(cycle(), QStringList({"End Input", "№ П/п", "Англ", "Рус", "Транскр", "Переконнект", "Help"}));
}

} // namespace
} // namespace vocab::vocedit
