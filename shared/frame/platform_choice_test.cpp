// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/platform_choice.h"

#include <gtest/gtest.h>

namespace {

using vocab::frame::PlatformEnvironment;

struct ChoiceCase {
    const char *what;
    PlatformEnvironment environment;
    QByteArray platform; // empty: Qt's own choice stays
};

class PlatformChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PlatformChoiceTest, KeepsTheUsersChoiceAndLeavesWaylandForXwayland)
{
    EXPECT_EQ(vocab::frame::chooseQtPlatform(GetParam().environment), GetParam().platform) << GetParam().what;
}

// Fields: QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY.
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformChoiceTest,
    testing::Values(ChoiceCase{"X11 session", {"", "", "x11", ":0"}, ""},
                    ChoiceCase{"no session type, X only", {"", "", "", ":0"}, ""},
                    ChoiceCase{"nothing at all (Windows, a console)", {"", "", "", ""}, ""},
                    ChoiceCase{"Wayland with Xwayland", {"", "wayland-0", "wayland", ":0"}, "xcb;wayland"},
                    ChoiceCase{"Wayland display without a session type", {"", "wayland-1", "", ":1"}, "xcb;wayland"},
                    ChoiceCase{"Wayland session type alone", {"", "", "wayland", ":0"}, "xcb;wayland"},
                    ChoiceCase{"Wayland without Xwayland", {"", "wayland-0", "wayland", ""}, "wayland"},
                    ChoiceCase{"the user's wayland", {"wayland", "wayland-0", "wayland", ":0"}, ""},
                    ChoiceCase{"the user's xcb", {"xcb", "wayland-0", "wayland", ""}, ""},
                    ChoiceCase{"the user's offscreen in an X11 session", {"offscreen", "", "x11", ":0"}, ""}));

} // namespace
