// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// BenchServer: the benchmarks' word base on a PostgreSQL server, with the records of
// benchBase(RECORDS), served by a private server that this process starts with the test server
// script (Unix socket only, unprivileged) and stops when the object goes. The server's cluster
// is made and filled the first time and kept in the bench cache, so later runs only start it;
// it is locked for the object's life, so that two benchmarks never run a server on it at once.

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

namespace vocab::store::pg {
class Connection;
}

namespace vocab::bench {

// Makes the word and option tables on CONNECTION's database and fills the word table with the
// records of benchBase(RECORDS), made by the server itself, then the tables' statistics.
void fillBenchServerBase(const store::pg::Connection &connection, int records);

class BenchServer {
public:
    // Throws vocab::Failure when the server cannot be started or the base made.
    explicit BenchServer(int records);
    ~BenchServer();
    BenchServer(const BenchServer &) = delete;
    BenchServer &operator=(const BenchServer &) = delete;

    // A libpq connection string for the base's database, and the same as a URI.
    QString connectionString() const;
    QString uri() const;
    // A new name for the base in the programs' alias file, which this object makes and names in
    // $VOCAB_ALIASES: the name a table's DatabaseName or a locator file gives. Each is new, since
    // a session keeps a name on one connection for the program's life.
    QString defineAlias();
    // The processor time the server's processes alive now have used, in milliseconds.
    double cpuMilliseconds() const;

private:
    void run(const char *action) const;

    QString m_cluster;
    QLockFile m_lock;
    QTemporaryDir m_scratch; // the script's state and the alias file
    QString m_socket;
    qint64 m_postmaster = 0;
    int m_aliases = 0;
};

} // namespace vocab::bench
