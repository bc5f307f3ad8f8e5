// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool autostart on|off [vocstrip|vocblink]: starts the strips, or no longer, when the user
// logs in, through XDG autostart entries.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include "shared/core/failure.h"
#include "shared/kit/user_kit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vocab::voctool {
namespace {

const QStringList kStrips{QStringLiteral("vocstrip"), QStringLiteral("vocblink")};

QString autostartDirectory()
{
    return QDir(vocab::kit::xdgBaseDirectory("XDG_CONFIG_HOME", QStringLiteral(".config")))
        .filePath(QStringLiteral("autostart"));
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

// PATH as a string value of a desktop entry (TryExec): backslashes escaped.
QString stringValue(const QString &path)
{
    return QString(path).replace(u'\\', QStringLiteral("\\\\"));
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
                                             "Exec=%2 --user-kit\nTryExec=%3\nIcon=%4\nTerminal=false\n")
                                  .arg(name, execArgument(program), stringValue(program), strip);
    }
    if (!file.commit())
        throw vocab::Failure(QStringLiteral("Cannot write file %1: %2").arg(entry, file.errorString()));
}

void switchOff(const QString &entry)
{
    if (QFileInfo::exists(entry) && !QFile::remove(entry))
        throw vocab::Failure(QStringLiteral("Cannot remove file %1").arg(entry));
}

int autostart(const QStringList &args, const QCommandLineParser &)
{
    const bool on = args[0] == QLatin1String("on");
    if (!on && args[0] != QLatin1String("off"))
        throw UsageError(QStringLiteral("expected on or off, not '%1'").arg(args[0]));
    if (args.size() > 1 && !kStrips.contains(args[1]))
        throw UsageError(QStringLiteral("expected vocstrip or vocblink, not '%1'").arg(args[1]));
    const QStringList strips = args.size() > 1 ? QStringList{args[1]} : kStrips;
    for (const QString &strip : strips) {
        const QString entry = QDir(autostartDirectory()).filePath(strip + QStringLiteral(".desktop"));
        if (on)
            switchOn(strip, entry);
        else
            switchOff(entry);
        out() << QStringLiteral("%1 starts at login: %2 (%3)\n").arg(strip, on ? "yes" : "no", entry);
    }
    return kDone;
}

const CommandRegistration kRegistration{{
    QStringLiteral("autostart"),
    QStringLiteral("Writes (on) or removes (off) the autostart entries in $XDG_CONFIG_HOME/autostart that start "
                   "the strips in the per-user working directory when you log in; both strips unless one is named."),
    {{QStringLiteral("on|off"), QStringLiteral("Start at login, or no longer.")},
     {QStringLiteral("STRIP"), QStringLiteral("vocstrip or vocblink."), true}},
    {},
    autostart,
}};

} // namespace
} // namespace vocab::voctool
