// Writing the pictures as JPEG files that libjpeg, the picture strip's decoder, reads back.

#include "core/failure.h"
#include "default_picture.h"
#include "jpeg_file.h"
#include "shape_pictures.h"
#include "testing/jpeg_decoder.h"
#include "testing/picture_measures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using vocab::demo::writeJpeg;
using vocab::demo::testing::decodeJpeg;
using vocab::demo::testing::DecodedJpeg;
using vocab::demo::testing::meanDifference;

TEST(JpegFile, IsReadBackByLibjpegAsTheDrawnPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage drawn = vocab::demo::drawShapePicture(7);
    const QString path = folder.filePath(QStringLiteral("shapes/7.jpg"));
    writeJpeg(drawn, path); // the folder "shapes" does not exist yet

    const DecodedJpeg decoded = decodeJpeg(path);
    ASSERT_TRUE(decoded.ok) << decoded.error.toStdString();
    EXPECT_EQ(decoded.components, 3);
    ASSERT_EQ(decoded.image.size(), drawn.size());
    EXPECT_LT(meanDifference(decoded.image, drawn), 5.0);
}

TEST(JpegFile, ReportsAFolderThatCannotBeMade)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile blocker(folder.filePath(QStringLiteral("shapes")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    try {
        writeJpeg(vocab::demo::drawDefaultPicture(), folder.filePath(QStringLiteral("shapes/0.jpg")));
        FAIL() << "no failure";
    } catch (const vocab::Failure &failure) {
        EXPECT_TRUE(failure.message().contains(folder.filePath(QStringLiteral("shapes"))))
            << failure.message().toStdString();
    }
}

TEST(JpegFile, ReportsAFileThatCannotBeWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("taken.jpg"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.jpg"))); // a folder by that name
    try {
        writeJpeg(vocab::demo::drawDefaultPicture(), path);
        FAIL() << "no failure";
    } catch (const vocab::Failure &failure) {
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("Cannot write ") + path))
            << failure.message().toStdString();
    }
}

} // namespace
