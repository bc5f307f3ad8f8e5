#include "store/server/server_alias.h"

#include "core/failure.h"

#include <libpq-fe.h>

#include <memory>

namespace vocab::store::pg {

namespace {

struct OptionsFree {
    void operator()(PQconninfoOption *options) const { PQconninfoFree(options); }
};

} // namespace

std::optional<QString> serverConnectionOf(const QString &aliasValue)
{
    const QString value = aliasValue.trimmed();
    // The prefixes libpq itself takes for a URI, spelled as libpq spells them.
    if (!value.startsWith(u"postgresql://") && !value.startsWith(u"postgres://"))
        return std::nullopt;
    char *error = nullptr;
    std::unique_ptr<PQconninfoOption, OptionsFree> options(PQconninfoParse(value.toUtf8().constData(), &error));
    if (!options) {
        const QString reason = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
        PQfreemem(error);
        throw Failure(QStringLiteral("The alias names a server database libpq cannot read: %1").arg(reason));
    }
    for (const PQconninfoOption *option = options.get(); option->keyword; ++option) {
        if (qstrcmp(option->keyword, "password") == 0 && option->val && *option->val)
            throw Failure(QStringLiteral("The alias holds a password for the server database: put the password "
                                         "in libpq's password file (~/.pgpass) or service file, not in the alias"));
    }
    return value;
}

} // namespace vocab::store::pg
