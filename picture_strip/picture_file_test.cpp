#include "picture_strip/picture_file.h"

#include "shared/core/failure.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/test_support/qt_print.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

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

    static QString failureOf(const QString &fileName)
    {
        try {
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
    const int writer = ::open(pictureFileName(3).toLocal8Bit().constData(), O_RDWR);
    ASSERT_GE(writer, 0);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(writer, F_OFD_SETLK, &lock), 0);
    EXPECT_EQ(failureOf(pictureFileName(3)), "Cannot open file " + pictureFileName(3));
    ::close(writer);
    EXPECT_EQ(failureOf(pictureFileName(3)), "");
}

} // namespace
} // namespace vocab::vocstrip
