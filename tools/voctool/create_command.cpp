// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool create DIR: an empty word base, in a directory or in the server database an alias
// names.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include "shared/store/word_base.h"

namespace {

int create(const QStringList &args, const QCommandLineParser &)
{
    vocab::voctool::out() << QStringLiteral("created %1\n").arg(vocab::store::openWordBase(args[0])->create());
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration kRegistration{{
    QStringLiteral("create"),
    QStringLiteral("Makes an empty word table enru.db and option table blum.db in DIR (made if missing), or the "
                   "tables enru and blum in the server database that the alias DIR names."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")}},
    {},
    create,
}};

} // namespace
