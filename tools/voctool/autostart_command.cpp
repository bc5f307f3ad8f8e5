#include "autostart_command.h"

#include "core/failure.h"
#include "kit/user_kit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <exception>

namespace voctool {
namespace {

const QStringList kStrips{QStringLiteral("vocstrip"), QStringLiteral("vocblink")};

QString autostartDirectory()
{
    return QDir(vocab::kit::xdgBaseDirectory("XDG_CONFIG_HOME", QStringLiteral(".config"))).filePath(QStringLiteral("autostart"));
}

// PATH as the Exec key of a desktop entry holds it: quoted, with the characters that quoting
// leaves special escaped, then with the escapes of every string value of the file.
QString execArgument(const QString &path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    QString value = u'"' + quoted + u'"';
    return value.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("%%"));
}

void switchOn(const QString &strip, const QString &entry)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(strip);
    if (!QFileInfo(program).isExecutable())
        throw vocab::Failure(QStringLiteral("%1 is not installed beside voctool").arg(program));
    if (program.contains(u'\n'))
        throw vocab::Failure(QStringLiteral("%1: a line break in the path").arg(program));
    if (!QDir().mkpath(QFileInfo(entry).absolutePath()))
        throw vocab::Failure(QStringLiteral("%1: cannot make the directory").arg(QFileInfo(entry).absolutePath()));
    QString name = strip;
    name[0] = name[0].toUpper();
    QSaveFile file(entry);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream(&file) << QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n"
                                             "Comment=Started by voctool autostart at login\n"
                                             "Exec=%2 --user-kit\nIcon=%3\nTerminal=false\n")
                                  .arg(name, execArgument(program), strip);
    }
    if (!file.commit())
        throw vocab::Failure(QStringLiteral("Cannot write file %1: %2").arg(entry, file.errorString()));
}

void switchOff(const QString &entry)
{
    if (QFileInfo::exists(entry) && !QFile::remove(entry))
        throw vocab::Failure(QStringLiteral("Cannot remove file %1").arg(entry));
}

} // namespace

int runAutostartCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes (on) or removes (off) the autostart entries in %1 that start the strips in the per-user "
        "working directory when you log in; both strips unless one is named.")
                                         .arg(autostartDirectory()));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("autostart"), QStringLiteral("The command."), QStringLiteral("autostart"));
    parser.addPositionalArgument(QStringLiteral("on|off"), QStringLiteral("Start at login, or no longer."));
    parser.addPositionalArgument(QStringLiteral("STRIP"), QStringLiteral("vocstrip or vocblink."), QStringLiteral("[vocstrip|vocblink]"));
    const bool parsed = parser.parse(arguments);
    if (parsed && parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    const QStringList given = parser.positionalArguments();
    const bool wellFormed = parsed && (given.size() == 2 || given.size() == 3)
        && (given[1] == QLatin1String("on") || given[1] == QLatin1String("off"))
        && (given.size() == 2 || kStrips.contains(given[2]));
    if (!wellFormed) {
        QTextStream(stderr) << QStringLiteral("voctool autostart: expected voctool autostart on|off [vocstrip|vocblink] "
                                              "(see voctool autostart --help)\n");
        return 2;
    }
    const QStringList strips = given.size() == 3 ? QStringList{given[2]} : kStrips;
    const bool on = given[1] == QLatin1String("on");
    try {
        for (const QString &strip : strips) {
            const QString entry = QDir(autostartDirectory()).filePath(strip + QStringLiteral(".desktop"));
            if (on)
                switchOn(strip, entry);
            else
                switchOff(entry);
            QTextStream(stdout) << QStringLiteral("%1 starts at login: %2 (%3)\n").arg(strip, on ? "yes" : "no", entry);
        }
    } catch (const std::exception &failure) {
        QTextStream(stderr) << QStringLiteral("voctool autostart: %1\n").arg(QString::fromUtf8(failure.what()));
        return 1;
    }
    return 0;
}

} // namespace voctool
