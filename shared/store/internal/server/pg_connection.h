// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A thin RAII layer over libpq: a connection to a server database and the result of one
// statement. Every statement goes out with its values as parameters, never pasted into the SQL
// text. Errors become ServerFailure with the server's own message, prefixed by what was being
// done.

#include "shared/core/failure.h"
#include "shared/store/server_unreachable.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <utility>

struct pg_conn;
struct pg_result;

namespace vocab::store::pg {

// A failure reported by libpq or the server. sqlState() is the server's five-character error
// code ("42P01": no such table), empty when the failure never reached the server (a lost
// connection, a refused connect).
class ServerFailure : public Failure {
public:
    ServerFailure(const QString &message, QString sqlState)
        : Failure(message)
        , m_sqlState(std::move(sqlState))
    {
    }
    const QString &sqlState() const { return m_sqlState; }

private:
    QString m_sqlState;
};

// A failure because the session is gone or could not be made: the server is down, restarting
// or ended the session. What it was meant to do may or may not have been done.
class LostServer : public ServerUnreachable {
public:
    using ServerUnreachable::ServerUnreachable;
};

// The rows of one statement. Values come as text (libpq's text format); a NULL is an invalid
// QVariant.
class Result {
public:
    explicit Result(pg_result *result)
        : m_result(result)
    {
    }
    Result(Result &&other) noexcept;
    Result &operator=(Result &&other) noexcept;
    Result(const Result &) = delete;
    Result &operator=(const Result &) = delete;
    ~Result();

    int rowCount() const;
    int columnCount() const;
    bool isNull(int row, int column) const;
    // REQUIRES: row < rowCount(), column < columnCount().
    QVariant value(int row, int column) const;
    QString text(int row, int column) const;         // NULL gives an empty text
    std::int64_t integer(int row, int column) const; // NULL gives 0
    bool boolean(int row, int column) const;
    // Rows a command changed ("UPDATE 3" gives 3).
    std::int64_t affectedRows() const;

private:
    friend class Connection;
    pg_result *m_result = nullptr;
};

class Connection {
public:
    // Connects with a libpq connection string or URI. The session always speaks UTF-8, and a
    // server that does not answer is given up after ten seconds unless the string says
    // otherwise. Where the string names several servers, TARGET_SESSION_ATTRS (libpq's keyword:
    // "read-write", "prefer-standby"; empty: libpq's default) says which one to take, unless the
    // string says so itself. Fails (LostServer) with "Cannot connect to the server database:
    // <libpq's reason>".
    explicit Connection(const QString &connectionString, const QByteArray &targetSessionAttrs = {});
    Connection(Connection &&other) noexcept;
    Connection &operator=(Connection &&other) noexcept;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection();

    // Runs one statement with PARAMS bound to $1, $2, ...: an invalid QVariant is NULL, any
    // other value goes as its text. WHAT says what was being done ("Cannot read the word
    // table") and heads the failure's message. SQL holding more than one statement is refused.
    // A session lost on the way fails with LostServer, and isAlive() is false from then on.
    Result exec(const QString &what, const QString &sql, const QVariantList &params = {}) const;

    // False once the session is known to be lost: a statement found it so, or the server has
    // ended it since the last statement (a restart, pg_terminate_backend), which its socket
    // shows without a round trip. So a program finds a dead session before it sends anything.
    bool isAlive() const;
    // The server process serving this session.
    int backendPid() const;
    pg_conn *handle() const { return m_conn; }

private:
    // Whether the server has closed the idle session: its socket has the end (and maybe the
    // server's last words) to read.
    bool endedByServer() const;
    // Whether the failed RESULT means the session is gone rather than the statement refused.
    bool lostBy(const pg_result *result) const;

    pg_conn *m_conn = nullptr;
    // A failure can leave libpq's status good on a session that is gone (the server killed it
    // before the statement arrived): it is remembered here.
    mutable bool m_lost = false;
};

} // namespace vocab::store::pg
