// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/pg_connection.h"

#include "shared/store/internal/server/libpq_library.h"

#include <QStringList>

#include <poll.h>

#include <vector>

namespace vocab::store::pg {

namespace {

// libpq's messages run over several lines, a line that goes on indented, and a lost session
// gathers one message from each step that found it so: the server's last words ("FATAL:
// terminating connection ...") and libpq's own, sometimes twice. One line of its own for a box,
// each message once, without the severity the user has no use for.
QString cleaned(const char *message)
{
    QStringList messages;
    for (const QString &line : QString::fromUtf8(message).split(u'\n', Qt::SkipEmptyParts)) {
        const bool goesOn = line.front().isSpace();
        QString text = line.trimmed();
        for (const char *severity : {"FATAL:", "ERROR:", "WARNING:"}) {
            if (text.startsWith(QLatin1String(severity)))
                text = text.mid(int(qstrlen(severity))).trimmed();
        }
        if (text.isEmpty())
            continue;
        if (goesOn && !messages.isEmpty()) {
            QString &last = messages.last();
            last += QLatin1String(last.back().isPunct() ? " " : ". ") + text;
        } else {
            messages << text;
        }
    }
    messages.removeDuplicates();
    return messages.join(QStringLiteral("; "));
}

[[noreturn]] void fail(const QString &what, const pg_conn *conn, const pg_result *result, bool lost)
{
    QString reason;
    QString sqlState;
    if (result) {
        reason = cleaned(libpq().PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        sqlState = cleaned(libpq().PQresultErrorField(result, PG_DIAG_SQLSTATE));
    }
    if (reason.isEmpty())
        reason = cleaned(libpq().PQerrorMessage(conn));
    const QString message = QStringLiteral("%1: %2").arg(what, reason);
    if (lost)
        throw LostServer(message);
    throw ServerFailure(message, sqlState);
}

} // namespace

Result::Result(Result &&other) noexcept
    : m_result(std::exchange(other.m_result, nullptr))
{
}

Result &Result::operator=(Result &&other) noexcept
{
    std::swap(m_result, other.m_result);
    return *this;
}

Result::~Result()
{
    libpq().PQclear(m_result);
}

int Result::rowCount() const
{
    return libpq().PQntuples(m_result);
}

int Result::columnCount() const
{
    return libpq().PQnfields(m_result);
}

bool Result::isNull(int row, int column) const
{
    return libpq().PQgetisnull(m_result, row, column);
}

QVariant Result::value(int row, int column) const
{
    return isNull(row, column) ? QVariant() : QVariant(text(row, column));
}

QString Result::text(int row, int column) const
{
    return QString::fromUtf8(libpq().PQgetvalue(m_result, row, column), libpq().PQgetlength(m_result, row, column));
}

std::int64_t Result::integer(int row, int column) const
{
    return QByteArray(libpq().PQgetvalue(m_result, row, column)).toLongLong();
}

bool Result::boolean(int row, int column) const
{
    return libpq().PQgetvalue(m_result, row, column)[0] == 't';
}

std::int64_t Result::affectedRows() const
{
    return QByteArray(libpq().PQcmdTuples(m_result)).toLongLong();
}

Connection::Connection(const QString &connectionString, const QByteArray &targetSessionAttrs)
{
    const QByteArray dbname = connectionString.toUtf8();
    // Later keywords override earlier ones, and the connection string expands in place of
    // dbname: it may set its own timeout and server choice, never its own encoding. Each is a
    // keyword of its own, so no text of the string can change what the others say.
    std::vector<const char *> keywords{"connect_timeout"};
    std::vector<const char *> values{"10"};
    if (!targetSessionAttrs.isEmpty()) {
        keywords.push_back("target_session_attrs");
        values.push_back(targetSessionAttrs.constData());
    }
    keywords.insert(keywords.end(), {"dbname", "client_encoding", nullptr});
    values.insert(values.end(), {dbname.constData(), "UTF8", nullptr});
    m_conn = libpq().PQconnectdbParams(keywords.data(), values.data(), 1);
    if (libpq().PQstatus(m_conn) != CONNECTION_OK) {
        const QString reason = cleaned(libpq().PQerrorMessage(m_conn));
        libpq().PQfinish(m_conn);
        m_conn = nullptr;
        throw LostServer(QStringLiteral("Cannot connect to the server database: %1").arg(reason));
    }
}

Connection::Connection(Connection &&other) noexcept
    : m_conn(std::exchange(other.m_conn, nullptr))
    , m_lost(other.m_lost)
{
}

Connection &Connection::operator=(Connection &&other) noexcept
{
    std::swap(m_conn, other.m_conn);
    std::swap(m_lost, other.m_lost);
    return *this;
}

Connection::~Connection()
{
    libpq().PQfinish(m_conn);
}

Result Connection::exec(const QString &what, const QString &sql, const QVariantList &params) const
{
    std::vector<QByteArray> texts;
    std::vector<const char *> values;
    texts.reserve(params.size());
    for (const QVariant &param : params) {
        texts.push_back(param.isValid() ? param.toString().toUtf8() : QByteArray());
        values.push_back(param.isValid() ? texts.back().constData() : nullptr);
    }
    // PQexecParams takes exactly one statement, so no caller can chain a second one.
    Result result(libpq().PQexecParams(m_conn, sql.toUtf8().constData(), int(values.size()), nullptr, values.data(),
                                       nullptr, nullptr, 0));
    const auto status = libpq().PQresultStatus(result.m_result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        m_lost = m_lost || lostBy(result.m_result);
        fail(what, m_conn, result.m_result, m_lost);
    }
    return result;
}

bool Connection::isAlive() const
{
    if (!m_lost && (libpq().PQstatus(m_conn) != CONNECTION_OK || endedByServer()))
        m_lost = true;
    return !m_lost;
}

bool Connection::endedByServer() const
{
    // Between statements the server sends nothing unasked, but for its last words before it
    // closes the session; so anything to read means the end is there or on its way. A few
    // reads take the last words and then find the end; each returns at once.
    for (int reads = 0; reads < 4; ++reads) {
        pollfd socket{libpq().PQsocket(m_conn), POLLIN, 0};
        if (poll(&socket, 1, 0) <= 0)
            return false;
        if ((socket.revents & (POLLERR | POLLNVAL)) || !libpq().PQconsumeInput(m_conn)
            || libpq().PQstatus(m_conn) != CONNECTION_OK)
            return true;
    }
    return false;
}

bool Connection::lostBy(const pg_result *result) const
{
    if (libpq().PQstatus(m_conn) != CONNECTION_OK)
        return true;
    // A failure libpq made itself carries no code: the session broke under the statement.
    // Class 08 is a broken connection; 57P01 to 57P03 a server that ended the session or does
    // not take one now.
    const QString code = QString::fromLatin1(libpq().PQresultErrorField(result, PG_DIAG_SQLSTATE));
    return code.isEmpty() || code.startsWith(u"08") || code == u"57P01" || code == u"57P02" || code == u"57P03";
}

int Connection::backendPid() const
{
    return libpq().PQbackendPID(m_conn);
}

} // namespace vocab::store::pg
