// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/picture_file.h"

#include "shared/core/failure.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/test_support/qt_print.h"
#include "shared/test_support/write_lock.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace vocab::vocstrip {
namespace {

class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkdir("shapes"));
        QImage picture(120, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(pictureFileName(3), "JPG"));
    }

    static void savePicture(QSize size, Qt::GlobalColor colour, const QString &fileName)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(fileName, "JPG"));
    }

    static QString failureOf(const QString &fileName, PictureCache *cache = nullptr)
    {
        try {
            if (cache)
                loadPictureFile(fileName, *cache);
            else
                loadPictureFile(fileName);
        } catch (const vocab::Failure &failure) {
            return failure.message();
        }
        return {};
    }

private:
    vocab::frame::testing::ProgramDirectory m_work;
};

TEST_F(PictureFileTest, NameUsesThePlatformsSeparator)
{
    EXPECT_EQ(pictureFileName(7), QStringLiteral("shapes") + QDir::separator() + "7.jpg");
    EXPECT_EQ(pictureFileName(31), QStringLiteral("shapes") + QDir::separator() + "31.jpg");
}

TEST_F(PictureFileTest, LoadsAPictureBelowTheCurrentDirectory)
{
    EXPECT_EQ(loadPictureFile(pictureFileName(3)).size(), QSize(120, 30));
}

TEST_F(PictureFileTest, MissingFileNamesTheFileAsBuilt)
{
    EXPECT_EQ(failureOf(pictureFileName(7)), "Cannot open file " + pictureFileName(7));
    ASSERT_TRUE(QDir("shapes").removeRecursively());
    EXPECT_EQ(failureOf(pictureFileName(3)), "Cannot open file " + pictureFileName(3));
}

TEST_F(PictureFileTest, FileBeingWrittenCannotBeOpened)
{
    {
        const vocab::test_support::WriteLock writer(pictureFileName(3));
        EXPECT_EQ(failureOf(pictureFileName(3)), "Cannot open file " + pictureFileName(3));
    }
    EXPECT_EQ(failureOf(pictureFileName(3)), "");
}

TEST_F(PictureFileTest, AKeptCornerServesOnlyWhileTheFileStandsAsItWas)
{
    PictureCache cache(kKeptCorners, kKeptCornerBytes);
    const QString name = pictureFileName(3);
    EXPECT_EQ(loadPictureFile(name, cache).size(), QSize(120, 30));
    EXPECT_EQ(cache.entries(), 1);
    EXPECT_EQ(loadPictureFile(name, cache).size(), QSize(120, 30));

    // Written over in place, and replaced by another file moved over it: read again each time.
    savePicture(QSize(60, 20), Qt::darkRed, name);
    EXPECT_EQ(loadPictureFile(name, cache).size(), QSize(60, 20));
    savePicture(QSize(40, 10), Qt::darkBlue, "shapes/new.jpg");
    ASSERT_TRUE(QFile::remove(name));
    ASSERT_TRUE(QFile::rename("shapes/new.jpg", name));
    const QImage replaced = loadPictureFile(name, cache);
    EXPECT_EQ(replaced.size(), QSize(40, 10));
    EXPECT_EQ(cache.entries(), 1);
}

// Every failure as without the cache, at every call, after the file's corner has been kept.
TEST_F(PictureFileTest, AFileThatFailsAfterItsCornerWasKeptFailsAtEveryCall)
{
    PictureCache cache(kKeptCorners, kKeptCornerBytes);
    const QString name = pictureFileName(3);
    ASSERT_EQ(failureOf(name, &cache), "");

    {
        const vocab::test_support::WriteLock writer(name);
        EXPECT_EQ(failureOf(name, &cache), "Cannot open file " + name);
    }

    QFile damaged(name);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    const QString jpegError = failureOf(name);
    ASSERT_TRUE(jpegError.startsWith("JPEG error #")) << qPrintable(jpegError);
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(failureOf(name, &cache), jpegError) << "call " << call;

    ASSERT_TRUE(QFile::remove(name));
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(failureOf(name, &cache), "Cannot open file " + name) << "call " << call;
    EXPECT_EQ(cache.entries(), 0);
}

} // namespace
} // namespace vocab::vocstrip
