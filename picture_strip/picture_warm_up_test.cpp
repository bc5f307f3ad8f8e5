// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/picture_warm_up.h"

#include "picture_strip/picture_file.h"

#include "shared/frame/testing/application.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/test_support/files.h"
#include "shared/test_support/write_lock.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vocab::vocstrip {
namespace {

class PictureWarmUpTest : public vocab::frame::testing::WithApplication, public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkdir("shapes"));
        QImage picture(120, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (quint32 number = 0; number < kPictureCount; ++number)
            ASSERT_TRUE(picture.save(pictureFileName(number), "JPG"));
    }

    void warmUp()
    {
        warming.start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !warming.isRunning(); }, 10000));
    }

    PictureCache cache{kKeptCorners, kKeptCornerBytes};
    PictureWarmUp warming{cache};

private:
    vocab::frame::testing::ProgramDirectory m_work;
};

// Every picture that loads is kept; the others are left as they are for their ticks. Opening the
// pipe would wait for a writer that never comes: the warm-up would never end.
TEST_F(PictureWarmUpTest, KeepsEveryPictureThatLoadsAndLeavesTheRestToTheirTicks)
{
    ASSERT_TRUE(QFile::remove(pictureFileName(4)));
    vocab::test_support::writeFile(pictureFileName(5), "not a picture");
    ASSERT_TRUE(QFile::remove(pictureFileName(6)));
    ASSERT_EQ(::mkfifo(pictureFileName(6).toLocal8Bit().constData(), 0600), 0);
    {
        const vocab::test_support::WriteLock writer(pictureFileName(7));
        warmUp();
    }
    EXPECT_EQ(cache.entries(), int(kPictureCount) - 4);

    // Started again, it keeps what has become loadable since.
    warmUp();
    EXPECT_EQ(cache.entries(), int(kPictureCount) - 3);
}

} // namespace
} // namespace vocab::vocstrip
