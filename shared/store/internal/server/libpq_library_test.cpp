// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/libpq_library.h"

#include "shared/store/testing/failure_of.h"

#include <gtest/gtest.h>

using vocab::store::pg::libpq;
using vocab::store::pg::loadLibpq;
using vocab::store::testing::failureOf;

// Checks both ways into the library loader: loadLibpq with file names that must fail, and libpq
// with the installed library. The failing cases compare the start of the whole message, so both
// the advice and the reason after it are pinned. The working case goes on to call functions
// through the loaded table.
TEST(LibpqLibrary, AMissingLibraryOrOneThatIsNotLibpqFailsSayingWhatToDo)
{
    const struct {
        const char *fileName;
        const char *reason; // how the message goes on after what to do
    } cases[] = {
        {"libpq-not-installed.so.5", "Cannot load library libpq-not-installed.so.5: "},
        // SQLite's library is on every machine that builds the kit, and has none of libpq's functions.
        {"libsqlite3.so.0", "libsqlite3.so.0 has no function PQbackendPID: it is not libpq, or a libpq too old"},
    };
    for (const auto &c : cases) {
        const QString fileName = QString::fromLatin1(c.fileName);
        const QString message = failureOf([&] { loadLibpq(fileName); });
        EXPECT_TRUE(message.startsWith(
            QStringLiteral(
                "A server database needs PostgreSQL's client library %1: install the package libpq5 (sudo apt install "
                "libpq5), then open the database again; directory databases work without it. %2")
                .arg(fileName, QLatin1String(c.reason))))
            << message.toStdString();
    }
}

TEST(LibpqLibrary, TheInstalledLibpqIsLoadedOnceAndWorks)
{
    const auto &functions = libpq();
    // Equal addresses show that both calls return the one static table, not a fresh load.
    EXPECT_EQ(&functions, &libpq());
    char *error = nullptr;
    PQconninfoOption *options = functions.PQconninfoParse("host=school dbname=words", &error);
    ASSERT_NE(options, nullptr);
    int named = 0;
    // The array ends at an entry with a null keyword, and an option the string leaves out keeps a
    // null val. So only host and dbname count, which gives 2.
    for (const PQconninfoOption *option = options; option->keyword; ++option)
        named += option->val != nullptr;
    functions.PQconninfoFree(options);
    EXPECT_EQ(named, 2);
}
