#include "tools/voctool/standard_streams.h"

#include "shared/core/failure.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vocab::voctool {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool errorIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

bool isStandardStream(const QString &fileName)
{
    return fileName == QLatin1String("-");
}

void openForReading(QFile &file, const QString &fileName)
{
    const bool opened = isStandardStream(fileName) ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(fileName), file.open(QIODevice::ReadOnly));
    if (!opened)
        throw vocab::Failure(QStringLiteral("Cannot open file %1: %2").arg(fileName, file.errorString()));
}

} // namespace vocab::voctool
