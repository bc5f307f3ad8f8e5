// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture strip's default picture: 500 x 120, the same on every run, light.

#include "demo/default_picture.h"
#include "demo/testing/picture_measures.h"

#include <gtest/gtest.h>

namespace {

using vocab::demo::drawDefaultPicture;

TEST(DefaultPicture, IsFiveHundredByOneHundredTwenty)
{
    EXPECT_EQ(drawDefaultPicture().size(), QSize(500, 120));
}

TEST(DefaultPicture, IsDrawnTheSameOnEveryRun)
{
    EXPECT_EQ(drawDefaultPicture(), drawDefaultPicture());
}

TEST(DefaultPicture, IsLightAllOver)
{
    const QImage picture = drawDefaultPicture();
    EXPECT_GT(vocab::demo::testing::meanLightness(picture), 0.8);
    EXPECT_GT(vocab::demo::testing::lowestLightness(picture), 0.6);
}

} // namespace
