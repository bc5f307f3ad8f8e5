// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/start_options.h"

#include "shared/core/failure.h"
#include "shared/frame/handler.h"
#include "shared/kit/user_kit.h"
#include "shared/kit/working_directory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace vocab::frame {
namespace {

// The options QGuiApplication, QApplication and Qt's X11 platform take out of the command line
// for themselves (Qt 6), with a value and without. They are known here only so that they pass;
// Qt acts on them.
const char *const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
    "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
    "style",    "stylesheet",         "session",       "display",     "name",
    "visual",   "qmljsdebugger",
};
const char *const kQtFlags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

void addQtOptions(QCommandLineParser &parser)
{
    for (const char *name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Qt's help names the program by its path, which it knows only from an application object;
// before one exists it writes a placeholder. Users know the program by its file name.
QString helpText(const QCommandLineParser &parser, const QString &program)
{
    return parser.helpText().replace(QStringLiteral("<executable_name>"), program);
}

StartOptions refused(const QString &fault, const QString &help, const QString &program)
{
    const QString usage = help.section(u'\n', 0, 0);
    return {false, 2, QStringLiteral("%1: %2\n%3\nRun '%1 --help' for the options.\n").arg(program, fault, usage)};
}

void enterUserKit()
{
    const QString kit = kit::prepareUserKit(kit::installedDataDirectory());
    if (!QDir::setCurrent(kit))
        throw Failure(QStringLiteral("%1: cannot enter the directory").arg(kit));
}

} // namespace

StartOptions parseStartOptions(const QStringList &arguments)
{
    const QString program = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's own options are words after one dash (-platform, -style), never bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Works in the current directory, where alias.dat names the word base; the desktop menu starts it with "
        "--user-kit.\n"
        "Exit status: 0 ended by the user (or after --help), 1 the per-user working directory could not be made,\n"
        "2 wrong command line."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption userKit(
        QStringLiteral("user-kit"),
        QStringLiteral(
            "Starts in the per-user working directory $XDG_DATA_HOME/vocab (by default ~/.local/share/vocab), "
            "made on first use with a word base from the sample list, the help text and the pictures; "
            "once made, it is never changed."));
    parser.addOption(help);
    parser.addOption(userKit);
    addQtOptions(parser);
    const QString helpPage = helpText(parser, program);
    if (!parser.parse(arguments))
        return refused(parser.errorText(), helpPage, program);
    if (parser.isSet(help))
        return {false, 0, helpPage};
    if (!parser.positionalArguments().isEmpty())
        return refused(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()), helpPage,
                       program);
    return {parser.isSet(userKit), std::nullopt, QString()};
}

StartOptions readStartOptions(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    StartOptions options = parseStartOptions(arguments);
    if (!options.message.isEmpty())
        std::fputs(options.message.toLocal8Bit().constData(), options.exitCode == 0 ? stdout : stderr);
    return options;
}

std::optional<int> applyStartOptions(const StartOptions &options)
{
    if (!options.userKit)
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
