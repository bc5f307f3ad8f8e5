// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/libpq_library.h"

#include "shared/core/failure.h"

#include <QLibrary>

namespace vocab::store::pg {

namespace {

#ifdef Q_OS_WIN
const char16_t kLibpqFile[] = u"libpq.dll";
const char16_t kInstallHint[] = u"put PostgreSQL's libpq.dll (and the DLLs it needs) beside the program "
                                u"or in a folder of the PATH";
#else
// The soname of the libpq whose interface libpq-fe.h declares: the one Debian's libpq5 holds.
const char16_t kLibpqFile[] = u"libpq.so.5";
const char16_t kInstallHint[] = u"install the package libpq5 (sudo apt install libpq5)";
#endif

// What to do comes first; the loader's own words, for whoever looks further, after it.
[[noreturn]] void failToLoad(const QString &fileName, const QString &reason)
{
    throw Failure(QStringLiteral("A server database needs PostgreSQL's client library %1: %2, then open the "
                                 "database again; directory databases work without it. %3")
                      .arg(fileName, QString::fromUtf16(kInstallHint), reason));
}

template <typename Function>
void resolve(QLibrary &library, const QString &fileName, const char *name, Function &function)
{
    // QLibrary hands every symbol out as void (*)(), the one function pointer type that converts
    // to any other and back without a warning; the member's type is libpq-fe.h's own.
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        failToLoad(fileName,
                   QStringLiteral("%1 has no function %2: it is not libpq, or a libpq too old")
                       .arg(fileName, QLatin1String(name)));
}

} // namespace

LibpqFunctions loadLibpq(const QString &fileName)
{
    // Never unloaded: the functions and the connections made with them live to the end.
    QLibrary library(fileName);
    if (!library.load())
        failToLoad(fileName, library.errorString());
    LibpqFunctions functions;
#define VOCAB_LIBPQ_RESOLVE(name) resolve(library, fileName, #name, functions.name);
    VOCAB_LIBPQ_FUNCTIONS(VOCAB_LIBPQ_RESOLVE)
#undef VOCAB_LIBPQ_RESOLVE
    return functions;
}

const LibpqFunctions &libpq()
{
    // A static's initialisation runs once, in the first thread to get here, while the others
    // wait; one that throws leaves it for the next call to try again.
    static const LibpqFunctions functions = loadLibpq(QString::fromUtf16(kLibpqFile));
    return functions;
}

} // namespace vocab::store::pg
