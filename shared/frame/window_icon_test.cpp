// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/window_icon.h"

#include "shared/frame/testing/application.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace vocab::frame {
namespace {

class WindowIconTest : public testing::WithApplication, public ::testing::Test {};

// Whether an image format plugin is mapped into this process (each test runs in a process of
// its own).
bool imagePluginLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/imageformats/") != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(WindowIconTest, ReadsTheProgramsIconWithoutTheImagePlugins)
{
    const QString path = QStringLiteral(VOCAB_SOURCE_DIR "/packaging/icons/vocblink.png");
    ASSERT_FALSE(imagePluginLoaded()) << "the fixture loaded an image plugin before the icon";
    const QIcon icon = pngWindowIcon(path);
    EXPECT_FALSE(imagePluginLoaded());
    ASSERT_FALSE(icon.isNull());
    // Qt's own reading, which asks the plugins (even with the format named), for comparison.
    const QImage expected(path, "png");
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(icon.availableSizes().value(0), expected.size());
    EXPECT_EQ(icon.pixmap(expected.size()).toImage(), QPixmap::fromImage(expected).toImage());
}

TEST_F(WindowIconTest, AFileThatIsNoPngGivesNoIcon)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a not a picture");
    file.close();
    EXPECT_TRUE(pngWindowIcon(path).isNull());
    EXPECT_TRUE(pngWindowIcon(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

} // namespace
} // namespace vocab::frame
