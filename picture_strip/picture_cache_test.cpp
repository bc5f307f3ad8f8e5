// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/picture_cache.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vocab::vocstrip {
namespace {

QImage corner(int width, int height, Qt::GlobalColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGBX8888);
    image.fill(colour);
    return image;
}

FileIdentity identity(std::int64_t size, std::int64_t modifiedNs = 1)
{
    FileIdentity look;
    look.inode = 7;
    look.size = size;
    look.modifiedNs = modifiedNs;
    return look;
}

TEST(PictureCacheTest, GivesACornerOnlyForTheFileAsItStoodAndDropsAStaleOne)
{
    PictureCache cache(4, 1 << 20);
    cache.insert("a.jpg", identity(100), corner(10, 10));
    EXPECT_EQ(cache.find("a.jpg", identity(100)).pixelColor(0, 0), QColor(Qt::darkCyan));
    EXPECT_TRUE(cache.find("b.jpg", identity(100)).isNull());
    // Written to since: a later modification time, another size.
    EXPECT_TRUE(cache.find("a.jpg", identity(100, 2)).isNull());
    EXPECT_EQ(cache.entries(), 0);
    cache.insert("a.jpg", identity(120), corner(10, 10));
    EXPECT_TRUE(cache.find("a.jpg", identity(100)).isNull());
    EXPECT_EQ(cache.entries(), 0);
}

TEST(PictureCacheTest, StaysWithinItsEntriesAndBytesAndMakesRoomFromTheLeastRecentlyShown)
{
    const qsizetype oneCorner = corner(50, 10).sizeInBytes();
    PictureCache cache(3, 4 * oneCorner);
    for (const char *name : {"0.jpg", "1.jpg", "2.jpg"})
        cache.insert(name, identity(1), corner(50, 10));
    ASSERT_FALSE(cache.find("0.jpg", identity(1)).isNull()); // 1.jpg is now the least recent
    cache.insert("3.jpg", identity(1), corner(50, 10));
    EXPECT_EQ(cache.entries(), 3);
    EXPECT_TRUE(cache.find("1.jpg", identity(1)).isNull());
    EXPECT_FALSE(cache.find("0.jpg", identity(1)).isNull());

    // Three corners' bytes in one: the bound in bytes makes room for it too.
    cache.insert("big.jpg", identity(1), corner(150, 10));
    EXPECT_LE(cache.bytes(), 4 * oneCorner);
    EXPECT_FALSE(cache.find("big.jpg", identity(1)).isNull());
    EXPECT_EQ(cache.entries(), 2);

    // Larger than the whole bound: not kept, and nothing else goes for it.
    cache.insert("huge.jpg", identity(1), corner(250, 10));
    EXPECT_TRUE(cache.find("huge.jpg", identity(1)).isNull());
    EXPECT_EQ(cache.entries(), 2);
}

} // namespace
} // namespace vocab::vocstrip
