#include "shared/store/internal/server/server_alias.h"

#include "shared/core/failure.h"
#include "shared/store/database_name.h"

#include <QUrl>

#include <libpq-fe.h>

#include <memory>

namespace vocab::store::pg {

namespace {

struct OptionsFree {
    void operator()(PQconninfoOption *options) const { PQconninfoFree(options); }
};

// Whether a URI carries a password, in its user part ("user:password@host") or its parameters
// ("?password=..."). Looked for before libpq reads the URI, because libpq's messages about a
// URI it cannot read quote the URI, password and all.
bool holdsPassword(const QString &uri)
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

[[noreturn]] void refusePassword()
{
    throw Failure(QStringLiteral("The alias holds a password for the server database: put the password "
                                 "in libpq's password file (~/.pgpass) or service file, not in the alias"));
}

} // namespace

std::optional<QString> serverConnectionOf(const QString &aliasValue)
{
    const QString value = aliasValue.trimmed();
    // The prefixes libpq itself takes for a URI, spelled as libpq spells them.
    if (!value.startsWith(u"postgresql://") && !value.startsWith(u"postgres://"))
        return std::nullopt;
    if (holdsPassword(value))
        refusePassword();
    char *error = nullptr;
    std::unique_ptr<PQconninfoOption, OptionsFree> options(PQconninfoParse(value.toUtf8().constData(), &error));
    if (!options) {
        const QString reason = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
        PQfreemem(error);
        throw Failure(QStringLiteral("The alias names a server database libpq cannot read: %1").arg(reason));
    }
    for (const PQconninfoOption *option = options.get(); option->keyword; ++option) {
        if (qstrcmp(option->keyword, "password") == 0 && option->val && *option->val)
            refusePassword();
    }
    return value;
}

} // namespace vocab::store::pg

namespace vocab::store {

// Declared with the database names; answered here, where libpq reads the alias's value.
bool isServerDatabase(const QString &name)
{
    if (isDirectoryPath(name))
        return false;
    const std::optional<QString> value = definedAliasValue(name, aliasFilePath());
    return value && pg::serverConnectionOf(*value).has_value();
}

} // namespace vocab::store
