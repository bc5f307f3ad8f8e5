#include "shared/store/internal/sqlite.h"

#include "shared/core/failure.h"
#include "shared/store/testing/word_base.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using vocab::store::testing::WordBase;

// Another program holds the file locked for a write: a reader waits for the write to end and
// then reads what it wrote, rather than failing with "database is locked".
TEST(BusyWait, AReaderWaitsOutAnotherConnectionsWriteAndReadsItsResult)
{
    const WordBase base(WordBase::numbered(5));
    vocab::store::sql::Database writer(base.wordFile(), false);
    writer.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    writer.exec(QStringLiteral("DELETE FROM enru WHERE Npp > 2"));

    std::atomic<bool> reading = false;
    qint64 counted = -1;
    QString failure;
    std::thread reader([&] {
        try {
            vocab::store::sql::Database db(base.wordFile(), true);
            reading = true;
            vocab::store::sql::Statement count(db, QStringLiteral("SELECT count(*) FROM enru"));
            count.step();
            counted = count.columnInt(0);
        } catch (const vocab::Failure &error) {
            reading = true; // a failure to open the file
            failure = error.message();
        }
    });
    while (!reading)
        std::this_thread::yield();
    // Time for the reader to find the lock taken; should it come later, it reads at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    writer.exec(QStringLiteral("COMMIT"));
    reader.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(counted, 2);
}

} // namespace
