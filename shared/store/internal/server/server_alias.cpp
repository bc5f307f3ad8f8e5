// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_alias.h"

#include "shared/core/failure.h"
#include "shared/store/database_name.h"

#include <QRegularExpression>
#include <QUrl>

#include "shared/store/internal/server/libpq_library.h"

#include <cstring>
#include <memory>

namespace vocab::store::pg {

namespace {

struct OptionsFree {
    void operator()(PQconninfoOption *options) const { libpq().PQconninfoFree(options); }
};

// Whether a URI carries a password, in its user part ("user:password@host") or its parameters
// ("?password=..."). Looked for before libpq reads the URI, because libpq's messages about a
// URI it cannot read quote the URI, password and all.
bool uriHoldsPassword(const QString &uri)
{
    const qsizetype start = uri.indexOf(u"://") + 3;
    qsizetype end = start;
    while (end < uri.size() && uri[end] != u'/' && uri[end] != u'?')
        ++end;
    const QString authority = uri.mid(start, end - start);
    const qsizetype at = authority.lastIndexOf(u'@');
    const qsizetype colon = authority.indexOf(u':');
    if (at >= 0 && colon >= 0 && colon + 1 < at)
        return true;
    const qsizetype query = uri.indexOf(u'?');
    return query >= 0
        && QUrl::fromPercentEncoding(uri.mid(query + 1).toUtf8()).contains(u"password", Qt::CaseInsensitive);
}

// The same for a keyword/value string: the keyword anywhere, in any case and even inside a
// quoted value, whatever libpq would make of the rest, since its messages about a string it
// cannot read quote parts of it.
bool keywordsHoldPassword(const QString &value)
{
    static const QRegularExpression passwordKeyword(QStringLiteral("(^|[\\s'])password\\s*="),
                                                    QRegularExpression::CaseInsensitiveOption);
    return passwordKeyword.match(value).hasMatch();
}

[[noreturn]] void refusePassword()
{
    throw Failure(QStringLiteral("The alias holds a password for the server database: put the password "
                                 "in libpq's password file (~/.pgpass) or service file, not in the alias"));
}

// VALUE as a connection string libpq reads, or nothing when it is not one.
std::optional<QString> connectionForm(const QString &value)
{
    if (const QString scheme = serverUriScheme(value); !scheme.isEmpty()) {
        if (uriHoldsPassword(value))
            refusePassword();
        return scheme + value.mid(scheme.size());
    }
    if (!looksLikeServerConnection(value))
        return std::nullopt;
    if (keywordsHoldPassword(value))
        refusePassword();
    return value;
}

} // namespace

std::optional<QString> serverConnectionOf(const QString &aliasValue)
{
    std::optional<QString> value = connectionForm(aliasValue.trimmed());
    if (!value)
        return std::nullopt;
    char *error = nullptr;
    std::unique_ptr<PQconninfoOption, OptionsFree> options(
        libpq().PQconninfoParse(value->toUtf8().constData(), &error));
    if (!options) {
        const QString reason = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
        libpq().PQfreemem(error);
        throw Failure(
            QStringLiteral("The alias names a server database libpq cannot read: %1").arg(withPasswordsMasked(reason)));
    }
    for (const PQconninfoOption *option = options.get(); option->keyword; ++option) {
        if (qstrcmp(option->keyword, "password") == 0 && option->val && *option->val)
            refusePassword();
    }
    return value;
}

bool namesSeveralServers(const QString &connection)
{
    std::unique_ptr<PQconninfoOption, OptionsFree> options(
        libpq().PQconninfoParse(connection.toUtf8().constData(), nullptr));
    if (!options)
        return false;
    for (const PQconninfoOption *option = options.get(); option->keyword; ++option) {
        const bool hostList = qstrcmp(option->keyword, "host") == 0 || qstrcmp(option->keyword, "hostaddr") == 0;
        if (hostList && option->val && std::strchr(option->val, ','))
            return true;
    }
    return false;
}

} // namespace vocab::store::pg
