// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/strip_tray.h"

#include "shared/frame/main_window.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/config_home.h"
#include "shared/frame/timer.h"
#include "shared/settings/settings_window.h"
#include "shared/strips/strip_frame.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using vocab::frame::StripTray;
using vocab::frame::Timer;

// Drives the tray's menu against a real timer with a short interval, counting timeouts to see
// whether ticks run. Most tests trigger the actions as a user would, and emit aboutToShow by hand
// where the menu would refresh its items on opening. The main window's end request outlives a
// single test, so the fixture clears it before and after. The last test works on a whole
// StripFrame instead and needs a desktop without a tray.
constexpr int kTickMs = 10;

class StripTrayTest : public testing::Test, vocab::frame::testing::WithApplication {
protected:
    void SetUp() override
    {
        vocab::frame::clearEndRequest();
        ticks.setInterval(kTickMs);
        QObject::connect(&ticks, &Timer::timeout, [this] { ++count; });
    }
    void TearDown() override { vocab::frame::clearEndRequest(); }

    // Waits until the ticks have come again, for at most two seconds.
    bool ticksAgain()
    {
        // Compares with the count at the call, so ticks that came earlier do not satisfy the wait.
        const int before = count;
        return QTest::qWaitFor([&] { return count > before; }, 2000);
    }

    // The order matters: tray refers to form1 and ticks, so it is built after them and destroyed
    // before them. Being gone first, it has also left form1's children by the time form1 deletes
    // those.
    vocab::frame::MainWindow form1;
    Timer ticks;
    StripTray tray{form1, ticks};
    int count = 0;
};

TEST_F(StripTrayTest, MenuHoldsPauseResumeSettingsAndQuit)
{
    QStringList texts;
    for (const QAction *action : tray.menu()->actions()) {
        // The two separators are actions too, without a text of their own.
        if (!action->isSeparator())
            texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"Pause", "Resume", "Settings…", "Quit"}));
}

TEST_F(StripTrayTest, PauseStopsTheTicksAndResumeStartsThemAgain)
{
    ticks.setEnabled(true);
    ASSERT_TRUE(ticksAgain());
    // The timer was enabled behind the tray's back, so the items are out of date until the menu is
    // about to open.
    Q_EMIT tray.menu()->aboutToShow();
    EXPECT_TRUE(tray.pauseAction->isEnabled());
    EXPECT_FALSE(tray.resumeAction->isEnabled());

    tray.pauseAction->trigger();
    const int atPause = count;
    QTest::qWait(5 * kTickMs); // a stopped timer never fires, however long this takes
    EXPECT_EQ(count, atPause);
    EXPECT_TRUE(tray.isPaused());
    EXPECT_FALSE(tray.pauseAction->isEnabled());
    EXPECT_TRUE(tray.resumeAction->isEnabled());

    tray.resumeAction->trigger();
    EXPECT_TRUE(ticks.isEnabled());
    EXPECT_TRUE(ticksAgain());
    EXPECT_FALSE(tray.isPaused());
}

TEST_F(StripTrayTest, ResumeStartsNoTicksThatPauseDidNotStop)
{
    // A strip that a refused interval left idle stays idle.
    tray.resumeAction->trigger();
    EXPECT_FALSE(ticks.isEnabled());
    // Pausing idle ticks must not count as a pause, or a later Resume would start them.
    tray.pauseAction->trigger();
    EXPECT_FALSE(tray.isPaused());
}

TEST_F(StripTrayTest, ARestartThroughTheStripsOwnControlsEndsThePause)
{
    ticks.setEnabled(true);
    tray.pause();
    ticks.setEnabled(true); // what Restart or a new delay does
    // Until this refresh the tray still holds the pause, as nothing tells it of the restart.
    Q_EMIT tray.menu()->aboutToShow();
    EXPECT_FALSE(tray.isPaused());
    EXPECT_TRUE(tray.pauseAction->isEnabled());
    EXPECT_FALSE(tray.resumeAction->isEnabled());
}

TEST_F(StripTrayTest, QuitEndsTheProgramAndSettingsOpensTheSettingsWindow)
{
    // Has to be in place before the settings window opens.
    const vocab::frame::testing::ConfigHome home;
    tray.settingsAction->trigger();
    const auto windows = QApplication::topLevelWidgets();
    const bool shown = std::any_of(windows.begin(), windows.end(), [](QWidget *w) {
        return qobject_cast<vocab::settings::SettingsWindow *>(w) && w->isVisible();
    });
    EXPECT_TRUE(shown);
    // Closes the settings window first, so the next check also shows that closing it does not end
    // the program.
    for (QWidget *window : windows) {
        if (qobject_cast<vocab::settings::SettingsWindow *>(window))
            window->close();
    }
    EXPECT_FALSE(vocab::frame::endRequested());
    tray.quitAction->trigger();
    EXPECT_TRUE(vocab::frame::endRequested());
}

TEST(StripTrayFrameTest, WithoutATrayTheStripGetsNoIconAndNoNewWindow)
{
    vocab::frame::testing::ensureApplication();
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "the session bus of this desktop has a tray host";
    const auto before = QApplication::topLevelWidgets().size();
    vocab::frame::StripFrame strip({"Vocstrip", {500, 71}, 508, 99, 105, {203, 120}});
    Timer ticks;
    strip.addTrayIcon(ticks);
    EXPECT_EQ(strip.tray(), nullptr);
    // The one new window is the strip itself. A StripTray would add a second, since its menu has
    // no parent and counts as a top-level widget.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before + 1);
}

} // namespace
