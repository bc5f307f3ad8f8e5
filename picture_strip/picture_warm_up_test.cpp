#include "picture_strip/picture_warm_up.h"

#include "picture_strip/picture_file.h"

#include "shared/frame/testing/application.h"
#include "shared/frame/testing/program_directory.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    QFile damaged(pictureFileName(5));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture");
    damaged.close();
    ASSERT_TRUE(QFile::remove(pictureFileName(6)));
    ASSERT_EQ(::mkfifo(pictureFileName(6).toLocal8Bit().constData(), 0600), 0);
    const int writer = ::open(pictureFileName(7).toLocal8Bit().constData(), O_RDWR);
    ASSERT_GE(writer, 0);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(writer, F_OFD_SETLK, &lock), 0);

    warmUp();
    ::close(writer);
    EXPECT_EQ(cache.entries(), int(kPictureCount) - 4);

    // Started again, it keeps what has become loadable since.
    warmUp();
    EXPECT_EQ(cache.entries(), int(kPictureCount) - 3);
}

} // namespace
} // namespace vocab::vocstrip
