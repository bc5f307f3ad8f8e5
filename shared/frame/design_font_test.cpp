// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/design_font.h"

#include "shared/frame/testing/application.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>

#include <gtest/gtest.h>

namespace vocab::frame {
namespace {

class DesignFontTest : public testing::WithApplication, public ::testing::Test {};

// Texts whose size the design gives, as its own font draws them: the editor's "Индексы:", the
// picture strip's "Интервал", the flash strip's design caption. The face that stands in for the
// design's font must keep each inside its box, and come close to it, so that the windows look
// as designed.
TEST_F(DesignFontTest, DrawsTheDesignsTextsAtTheDesignsSizes)
{
    const struct {
        const char *text;
        int pixelSize;
        bool bold;
        int width;
        int height;
    } cases[] = {
        {"Индексы:", 13, true, 69, 16},
        {"Интервал", 11, true, 58, 13},
        {"Label1", 16, false, 48, 20},
    };
    for (const auto &c : cases) {
        const QFont font = designFont(c.pixelSize, c.bold);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(QString::fromUtf8(c.text));
        const QString face = QFontInfo(font).family();
        EXPECT_LE(width, c.width) << c.text << " in " << face.toStdString();
        EXPECT_GE(width, c.width * 9 / 10) << c.text << " in " << face.toStdString();
        EXPECT_NEAR(metrics.height(), c.height, 1) << c.text << " in " << face.toStdString();
    }
}

// The grid's number column is 40 pixels wide; a cell keeps a margin on either side of its text.
TEST_F(DesignFontTest, FiveDigitNumbersFitTheNumberColumn)
{
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const QFontMetrics metrics(designFont(11));
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("99999")) + 2 * margin, 40);
}

} // namespace
} // namespace vocab::frame
