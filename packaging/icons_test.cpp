// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icons rendered from the SVGs at build time: every size a desktop asks for, each a picture
// of that size and not an empty square.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <tuple>

namespace {

class RenderedIcon : public testing::TestWithParam<std::tuple<const char *, int>> {};

TEST_P(RenderedIcon, HasItsSizeAndShowsAPicture)
{
    const auto [program, size] = GetParam();
    const QString file = QStringLiteral(VOCAB_ICON_DIR "/%1x%1/%2.png").arg(size).arg(QLatin1String(program));
    const QImage icon(file);
    ASSERT_FALSE(icon.isNull()) << file.toStdString() << " is no PNG picture";
    EXPECT_EQ(icon.size(), QSize(size, size));
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            colours.insert(icon.pixel(x, y));
            opaque += qAlpha(icon.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    EXPECT_GE(colours.size(), 3) << "a flat square";
    EXPECT_GE(opaque, size * size / 4) << "mostly transparent";
}

INSTANTIATE_TEST_SUITE_P(EverySize, RenderedIcon,
                         testing::Combine(testing::Values("vocedit", "vocstrip", "vocblink"),
                                          testing::Values(16, 22, 24, 32, 48, 64, 128, 256)));

} // namespace
