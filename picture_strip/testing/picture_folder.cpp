// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/testing/picture_folder.h"

#include "picture_strip/picture_file.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace vocab::vocstrip::testing {

// Fills a test's folder with solid-colour JPEGs, taking each width from the picture's number, so
// that picture 7 is 107 x 50.
QSize pictureSize(int number)
{
    return {100 + number, 50};
}

void writePictures(const std::set<int> &missing)
{
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(QDir().mkpath("shapes"));
    for (int number = 0; number < 32; ++number) {
        if (missing.count(number))
            continue;
        QImage picture(pictureSize(number), QImage::Format_RGB32);
        // The remainder keeps red within 0 to 255: picture 26 gives 260, which becomes 4.
        picture.fill(QColor(10 * number % 256, 90, 160));
        ASSERT_TRUE(picture.save(pictureFileName(number), "JPG"));
    }
}

} // namespace vocab::vocstrip::testing
