#include "shared/frame/start_options.h"

#include "shared/core/failure.h"
#include "shared/frame/handler.h"
#include "shared/kit/user_kit.h"
#include "shared/kit/working_directory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace vocab::frame {
namespace {

void enterUserKit()
{
    const QString kit = kit::prepareUserKit(kit::installedDataDirectory());
    if (!QDir::setCurrent(kit))
        throw Failure(QStringLiteral("%1: cannot enter the directory").arg(kit));
}

} // namespace

std::optional<int> applyStartOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads alias.dat, read.me and shapes/ from the current directory; the desktop menu starts it with --user-kit."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption userKit(QStringLiteral("user-kit"),
        QStringLiteral("Starts in the per-user working directory $XDG_DATA_HOME/vocab (by default ~/.local/share/vocab), "
                       "made on first use with a word base from the sample list, the help text and the pictures; "
                       "once made, it is never changed."));
    parser.addOption(help);
    parser.addOption(userKit);
    // Unknown arguments are ignored, as a program without options ignores them.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (!parser.isSet(userKit))
        return std::nullopt;
    try {
        enterUserKit();
    } catch (const std::exception &failure) {
        showErrorBox(QString::fromUtf8(failure.what()));
        return 1;
    }
    return std::nullopt;
}

} // namespace vocab::frame
