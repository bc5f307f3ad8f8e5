// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing the pictures as JPEG files that the kit's decoder, the picture strip's, reads back.

#include "demo/default_picture.h"
#include "demo/jpeg_file.h"
#include "demo/shape_pictures.h"
#include "demo/testing/picture_measures.h"
#include "shared/core/failure.h"
#include "shared/picture/jpeg_picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using vocab::demo::writeJpeg;
using vocab::demo::testing::meanDifference;
using vocab::picture::decodeWholeJpeg;

TEST(JpegFile, IsReadBackByTheDecoderAsTheDrawnPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage drawn = vocab::demo::drawShapePicture(7);
    const QString path = folder.filePath(QStringLiteral("shapes/7.jpg"));
    writeJpeg(drawn, path); // the folder "shapes" does not exist yet

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage decoded = decodeWholeJpeg(file);
    ASSERT_EQ(decoded.size(), drawn.size());
    EXPECT_FALSE(decoded.allGray()); // written in colour
    EXPECT_LT(meanDifference(decoded, drawn), 5.0);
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
