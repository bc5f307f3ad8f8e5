// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper program: another client of a server database that takes a record lock and holds
// it until it is killed or its input ends.
// Usage: pg_lock_holder CONNECTION TABLE ID; prints "locked" once it holds the lock.

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_record_lock.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: pg_lock_holder CONNECTION TABLE ID\n");
        return 2;
    }
    try {
        const vocab::store::pg::Connection connection(QString::fromUtf8(argv[1]));
        vocab::store::pg::ServerRecordLock lock(connection, QString::fromUtf8(argv[2]));
        lock.lock(std::stoll(argv[3]));
        std::cout << "locked" << std::endl;
        for (std::string line; std::getline(std::cin, line);) {}
    } catch (const vocab::Failure &failure) {
        std::fprintf(stderr, "%s\n", failure.message().toUtf8().constData());
        return 1;
    }
    return 0;
}
