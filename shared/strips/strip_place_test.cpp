// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/strip_place.h"

#include "shared/frame/main_window.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/config_home.h"
#include "shared/settings/kit_settings.h"
#include "shared/strips/strip_memory.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using vocab::frame::StripFrame;
using vocab::frame::vocblinkDesign;
using vocab::frame::vocstripDesign;
using vocab::frame::testing::ConfigHome;

// Checks where strips come up, first with a table of rectangles for the scan that looks for a
// clear place, then with tests that compute start places or open and close real StripFrames. The
// second group shares a fixture that switches remembering on. Its tests hand places over through
// StripMemory, under a strip's name and the current screen arrangement, so a place has to be
// stored before the frame or start place that reads it is made.
struct ClearCase {
    QList<QRect> clear;
    QPoint place;
};

class FirstClearPlaceTest : public testing::TestWithParam<ClearCase> {};

TEST_P(FirstClearPlaceTest, IsTheFirstPlaceRowByRowThatMeetsNothing)
{
    // Lies outside the scanned area, so a place found by the scan cannot be mistaken for it.
    const QPoint fallback(-1, -1);
    EXPECT_EQ(vocab::frame::firstClearPlace(QRect(0, 0, 100, 50), QSize(40, 20), GetParam().clear, fallback),
              GetParam().place);
}

// The expected places are multiples of 8, not the first free pixel: a block 10 wide gives x = 16,
// and one 50 wide gives 56, where 56 + 40 = 96 still fits into 100. With 31 rows taken, a window
// 20 high would end at 51, past the 50 available.
INSTANTIATE_TEST_SUITE_P(Table, FirstClearPlaceTest,
                         testing::Values(ClearCase{{}, {0, 0}}, ClearCase{{QRect(0, 0, 10, 10)}, {16, 0}},
                                         ClearCase{{QRect(0, 0, 100, 10)}, {0, 16}},
                                         ClearCase{{QRect(0, 0, 100, 10), QRect(0, 10, 50, 40)}, {56, 16}},
                                         ClearCase{{QRect(0, 0, 100, 31)}, {-1, -1}}, // no room left: the fallback
                                         ClearCase{{QRect(61, 0, 39, 50)}, {0, 0}}));

class StripPlaceTest : public testing::Test, vocab::frame::testing::WithApplication {
protected:
    void SetUp() override
    {
        vocab::frame::clearEndRequest();
        vocab::settings::setOn(vocab::settings::kRememberStrips, true);
    }
    void TearDown() override { vocab::frame::clearEndRequest(); }

    // As a member it exists before SetUp writes the setting and lasts until after TearDown.
    ConfigHome home;
};

TEST_F(StripPlaceTest, FirstStartsCoverNeitherTheEditorNorTheOtherStrip)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The test stores no place and opens no strip, so the two results must avoid each other on
    // their own.
    const QRect vocstrip = outerRect(vocstripDesign(), vocab::frame::rememberedStartPlace(vocstripDesign()));
    const QRect vocblink = outerRect(vocblinkDesign(), vocab::frame::rememberedStartPlace(vocblinkDesign()));
    for (const QRect &strip : {vocstrip, vocblink}) {
        EXPECT_TRUE(screen.contains(strip));
        EXPECT_FALSE(strip.intersects(vocab::frame::kEditorDesignRect));
    }
    EXPECT_FALSE(vocstrip.intersects(vocblink));
}

TEST_F(StripPlaceTest, AFirstStartKeepsClearOfWhereTheOtherStripWasLeft)
{
    const QPoint vocblinkLeft(0, 0); // where vocstrip's first start would go otherwise
    // Stored without opening vocblink: its memory alone has to keep vocstrip away.
    vocab::settings::StripMemory(QStringLiteral("vocblink")).setPlace(vocab::frame::screenArrangement(), vocblinkLeft);
    const QRect vocstrip = outerRect(vocstripDesign(), vocab::frame::rememberedStartPlace(vocstripDesign()));
    EXPECT_FALSE(vocstrip.intersects(outerRect(vocblinkDesign(), vocblinkLeft)));
    EXPECT_FALSE(vocstrip.intersects(vocab::frame::kEditorDesignRect));
}

TEST_F(StripPlaceTest, AStripComesBackWhereItWasClosedUnderTheSameScreens)
{
    {
        // The block destroys this frame before the next one is built, so the position can come
        // back only through what was stored.
        StripFrame strip(vocstripDesign());
        strip.move(40, 300);
        strip.close();
    }
    EXPECT_EQ(StripFrame(vocstripDesign()).pos(), QPoint(40, 300));
    // The other arrangement's places are its own.
    EXPECT_EQ(vocab::settings::StripMemory(QStringLiteral("vocstrip")).place(QStringLiteral("1x1+0+0")), std::nullopt);
}

TEST_F(StripPlaceTest, APlaceNoLongerOnAnyScreenFallsBackToTheDesignsPlace)
{
    // bottomRight() is the last pixel inside: on a 1024x768 screen at the origin it is (1023,
    // 767), which puts the stored place at (1033, 777).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    vocab::settings::StripMemory(QStringLiteral("vocblink"))
        .setPlace(vocab::frame::screenArrangement(), screen.bottomRight() + QPoint(10, 10));
    EXPECT_EQ(StripFrame(vocblinkDesign()).pos(), vocblinkDesign().position);
}

TEST_F(StripPlaceTest, WithRememberOffTheStripStartsAtTheDesignsPlaceAndKeepsNothing)
{
    vocab::settings::setOn(vocab::settings::kRememberStrips, false);
    // Written directly, so there is a place to ignore; the check after close() then shows that
    // (60, 310) did not replace it.
    vocab::settings::StripMemory(QStringLiteral("vocstrip")).setPlace(vocab::frame::screenArrangement(), {40, 300});
    StripFrame strip(vocstripDesign());
    EXPECT_EQ(strip.pos(), vocstripDesign().position);
    strip.move(60, 310);
    strip.close();
    EXPECT_EQ(vocab::settings::StripMemory(QStringLiteral("vocstrip")).place(vocab::frame::screenArrangement()),
              QPoint(40, 300));
}

TEST_F(StripPlaceTest, TheArrangementNamesEveryScreensGeometry)
{
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    // Looks for a part of the text, since further screens would add their own geometry to it.
    EXPECT_TRUE(vocab::frame::screenArrangement().contains(
        QStringLiteral("%1x%2+%3+%4").arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y())))
        << vocab::frame::screenArrangement().toStdString();
}

} // namespace
