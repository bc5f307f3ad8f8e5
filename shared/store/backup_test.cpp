#include "shared/store/backup.h"

#include "shared/core/failure.h"
#include "shared/store/internal/sqlite.h"
#include "shared/store/testing/word_base.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vocab::store::testing::WordBase;

QStringList copiesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("enru-*.db")}, QDir::Files, QDir::Name);
}

TEST(DailyBackup, CopiesOnceADayAndKeepsTheNewestSeven)
{
    const WordBase base(WordBase::numbered(4));
    const QTemporaryDir folder;
    const QDateTime first(QDate(2026, 3, 1), QTime(9, 30, 5));
    for (int day = 0; day < 9; ++day) {
        const auto made = vocab::store::makeDailyBackup(base.directory(), folder.path(), first.addDays(day));
        ASSERT_TRUE(made) << "no copy on day " << day;
        EXPECT_FALSE(vocab::store::makeDailyBackup(base.directory(), folder.path(), first.addDays(day).addSecs(3600)))
            << "a second copy on day " << day;
    }
    const QStringList copies = copiesIn(folder.path());
    ASSERT_EQ(copies.size(), 7);
    EXPECT_EQ(copies.first(), "enru-20260303-093005.db");
    EXPECT_EQ(copies.last(), "enru-20260309-093005.db");

    vocab::store::sql::Database copy(QDir(folder.path()).filePath(copies.last()), true);
    vocab::store::sql::Statement count(copy, "SELECT count(*) FROM enru");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.columnInt(0), 4);
}

TEST(Backup, RefusesToOverwriteAFileAndLeavesNoPartialCopy)
{
    const WordBase base(WordBase::numbered(2));
    const QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath("copy.db");
    vocab::store::backUpWordTable(base.directory(), target);
    EXPECT_THROW(vocab::store::backUpWordTable(base.directory(), target), vocab::Failure);
    const WordBase empty;
    QFile::remove(empty.wordFile());
    EXPECT_THROW(vocab::store::backUpWordTable(empty.directory(), QDir(folder.path()).filePath("none.db")), vocab::Failure);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"copy.db"});
}

} // namespace
