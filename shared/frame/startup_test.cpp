// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/startup.h"

#include "shared/core/failure.h"
#include "shared/frame/message_box.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"

#include <QShowEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using vocab::frame::testing::BoxAnswerer;

// What the test windows do in their handlers, and what happened, in order.
struct Script {
    std::function<void(QWidget &)> create1, show1, create2, visible1;
    QStringList log;
};
Script *g_script = nullptr;

void run(const std::function<void(QWidget &)> &step, QWidget &window)
{
    if (step)
        step(window);
}

class StripLikeForm1 : public vocab::frame::MainWindow {
public:
    void FormCreate()
    {
        g_script->log << "Form1.FormCreate";
        run(g_script->create1, *this);
    }
    void FormShow()
    {
        g_script->log << "Form1.FormShow";
        run(g_script->show1, *this);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        MainWindow::showEvent(event);
        g_script->log << "Form1 visible";
        run(g_script->visible1, *this);
    }
};

class EditorLikeForm1 : public vocab::frame::MainWindow {
public:
    void FormCreate() { g_script->log << "Form1.FormCreate"; }

protected:
    void showEvent(QShowEvent *event) override
    {
        MainWindow::showEvent(event);
        g_script->log << "Form1 visible";
        run(g_script->visible1, *this);
    }
};

class Form2 : public QWidget {
public:
    explicit Form2(int tag = 0) { g_script->log << QString("Form2 built %1").arg(tag); }
    void FormCreate()
    {
        g_script->log << "Form2.FormCreate";
        run(g_script->create2, *this);
    }
};

// Closes the main window from a later handler, as a close button would.
void closeSoon(QWidget &form1)
{
    QTimer::singleShot(0, &form1, [&form1] {
        vocab::frame::closeMainWindow(form1);
        g_script->log << QString("close handler went on, window visible: %1").arg(form1.isVisible());
    });
}

class StartupTest : public testing::Test {
protected:
    void SetUp() override
    {
        vocab::frame::testing::ensureApplication();
        g_script = &m_script;
    }
    void TearDown() override
    {
        vocab::frame::clearEndRequest();
        g_script = nullptr;
    }

    template <class TForm1>
    void runProgramWithAnswerer()
    {
        BoxAnswerer user([this](const auto &box) { m_script.log << "box: " + box.text; });
        TForm1 *form1 = nullptr;
        Form2 *form2 = nullptr;
        m_exitCode = vocab::frame::runForms(form1, form2, 7);
        m_script.log << "ended";
        EXPECT_EQ(form1, nullptr);
        EXPECT_EQ(form2, nullptr);
    }

    Script m_script;
    int m_exitCode = -1;
};

TEST_F(StartupTest, CreationBoxesComeFirstAndACloseAtShowTimeEndsRightAfterTheWindowAppears)
{
    m_script.create1 = [](QWidget &) {
        vocab::frame::showPlainMessage("empty");
        throw vocab::Failure("Cannot open file alias.dat");
    };
    m_script.create2 = [](QWidget &) { throw vocab::Failure("Cannot open file read.me"); };
    m_script.show1 = [this](QWidget &form1) {
        vocab::frame::closeMainWindow(form1);
        m_script.log << "show handler went on";
    };
    runProgramWithAnswerer<StripLikeForm1>();
    EXPECT_EQ(m_script.log,
              QStringList({"Form1.FormCreate", "box: empty", "box: Cannot open file alias.dat.", "Form2 built 7",
                           "Form2.FormCreate", "box: Cannot open file read.me.", "Form1.FormShow",
                           "show handler went on", "Form1 visible", "ended"}));
    EXPECT_EQ(m_exitCode, 0);
}

TEST_F(StartupTest, AFailingShowHandlerStillShowsTheWindowAndTheProgramRunsOn)
{
    m_script.show1 = [](QWidget &) { throw vocab::Failure("Table1: no such table"); };
    m_script.visible1 = closeSoon;
    runProgramWithAnswerer<StripLikeForm1>();
    EXPECT_EQ(m_script.log,
              QStringList({"Form1.FormCreate", "Form2 built 7", "Form2.FormCreate", "Form1.FormShow",
                           "box: Table1: no such table.", "Form1 visible", "close handler went on, window visible: 1",
                           "ended"}));
}

TEST_F(StartupTest, AWindowWithoutShowHandlerIsShownDirectly)
{
    m_script.visible1 = closeSoon;
    runProgramWithAnswerer<EditorLikeForm1>();
    EXPECT_EQ(m_script.log,
              QStringList({"Form1.FormCreate", "Form2 built 7", "Form2.FormCreate", "Form1 visible",
                           "close handler went on, window visible: 1", "ended"}));
}

TEST_F(StartupTest, TheEndClosesWaitingBoxesAndTheirHandlersFinish)
{
    m_script.visible1 = [this](QWidget &form1) {
        QTimer::singleShot(0, &form1, [this, &form1] {
            // While this box waits, another handler closes the main window.
            QTimer::singleShot(50, &form1, [&form1] { vocab::frame::closeMainWindow(form1); });
            vocab::frame::showPlainMessage("waiting");
            m_script.log << "box returned";
            vocab::frame::showPlainMessage("too late");
            m_script.log << "handler finished";
        });
    };
    StripLikeForm1 *form1 = nullptr;
    Form2 *form2 = nullptr;
    vocab::frame::runForms(form1, form2);
    EXPECT_EQ(m_script.log,
              QStringList({"Form1.FormCreate", "Form2 built 0", "Form2.FormCreate", "Form1.FormShow", "Form1 visible",
                           "box returned", "handler finished"}));
}

} // namespace
