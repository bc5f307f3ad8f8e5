// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/strip_memory.h"

#include "shared/frame/testing/config_home.h"

#include <gtest/gtest.h>

namespace {

using vocab::frame::testing::ConfigHome;
using vocab::settings::StripMemory;

// Each screen is width x height followed by its signed x and y, and screens are joined by an
// underscore, as screenArrangement() writes them. In the second text a 1280x1024 screen starts at
// x 1024, right beside the first.
const QString kOneScreen = QStringLiteral("1024x768+0+0");
const QString kTwoScreens = QStringLiteral("1024x768+0+0_1280x1024+1024+0");

TEST(StripMemoryTest, KeepsEachStripsPlacePerScreenArrangementWithItsIntervalAndDivider)
{
    const ConfigHome home;
    StripMemory vocstrip(QStringLiteral("vocstrip"));
    vocstrip.setPlace(kOneScreen, {10, 20});
    // A negative coordinate must survive the trip through the text form. No real screens are
    // consulted: the arrangement is only a key here.
    vocstrip.setPlace(kTwoScreens, {1500, -3});
    vocstrip.setTickInterval(4000);
    vocstrip.setDivider(40);

    // A second object for the same strip holds nothing but the name, so what it returns has come
    // through the settings, not from the first object.
    const StripMemory again(QStringLiteral("vocstrip"));
    EXPECT_EQ(again.place(kOneScreen), QPoint(10, 20));
    EXPECT_EQ(again.place(kTwoScreens), QPoint(1500, -3));
    EXPECT_EQ(again.place(QStringLiteral("800x600+0+0")), std::nullopt);
    EXPECT_EQ(again.tickInterval(), 4000u);
    EXPECT_EQ(again.divider(), 40);

    // Another strip reads its own section, so it sees none of these values.
    const StripMemory vocblink(QStringLiteral("vocblink"));
    EXPECT_EQ(vocblink.place(kOneScreen), std::nullopt);
    EXPECT_EQ(vocblink.tickInterval(), std::nullopt);
}

TEST(StripMemoryTest, AnIntervalThatNeverTicksIsNotKept)
{
    const ConfigHome home;
    StripMemory memory(QStringLiteral("vocblink"));
    memory.setTickInterval(7000);
    memory.setTickInterval(0);
    // The 0 neither replaces nor erases the 7000 saved before it.
    EXPECT_EQ(memory.tickInterval(), 7000u);
}

// The full text of the settings file for one case.
struct WrongCase {
    QByteArray file;
};

class StripMemoryWrongValueTest : public testing::TestWithParam<WrongCase> {};

// None of the texts has a place entry, so the place is the missing case throughout, while the
// interval and divider go through the malformed ones.
TEST_P(StripMemoryWrongValueTest, IsNoValue)
{
    const ConfigHome home;
    home.writeSettings(GetParam().file);
    const StripMemory memory(QStringLiteral("vocstrip"));
    EXPECT_EQ(memory.place(kOneScreen), std::nullopt) << GetParam().file.constData();
    EXPECT_EQ(memory.tickInterval(), std::nullopt) << GetParam().file.constData();
    EXPECT_EQ(memory.divider(), std::nullopt) << GetParam().file.constData();
}

// In order: an empty file; a word and an empty value; negative numbers; an interval of 0 with a
// divider that has a trailing letter; and numbers too large. 4294967296 is one more than a quint32
// can hold, and 99999999999 is beyond an int, yet both are read whole as 64-bit numbers and then
// refused by the range tests.
INSTANTIATE_TEST_SUITE_P(Table, StripMemoryWrongValueTest,
                         testing::Values(WrongCase{""}, WrongCase{"[vocstrip]\ninterval=ten\ndivider=\n"},
                                         WrongCase{"[vocstrip]\ninterval=-5\ndivider=-1\n"},
                                         WrongCase{"[vocstrip]\ninterval=0\ndivider=2x\n"},
                                         WrongCase{"[vocstrip]\ninterval=4294967296\ndivider=99999999999\n"}));

} // namespace
