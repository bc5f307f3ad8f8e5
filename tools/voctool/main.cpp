// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool: the command line on the word store, for users and for the kit's own tests and
// benchmarks. Each command is one run: it does all of its work or, on a failure, none of it.
// The commands register themselves (command.h); this file parses, dispatches and exits by the
// one rule below.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

using vocab::voctool::Argument;
using vocab::voctool::Command;
using vocab::voctool::err;
using vocab::voctool::out;

const QString kExitRule = QStringLiteral(
    "Exit status: 0 done, 1 failed (nothing was changed), 2 wrong command line,\n"
    "3 check found an empty word table or records the programs cannot show (the base is\n"
    "otherwise sound).");

QString syntaxOf(const Argument &argument)
{
    return argument.optional ? QLatin1Char('[') + argument.name + QLatin1Char(']') : argument.name;
}

QString syntaxOf(const Command &command)
{
    QStringList words{command.name};
    for (const Argument &argument : command.arguments)
        words << syntaxOf(argument);
    return words.join(u' ');
}

QString commandList()
{
    QString text = QStringLiteral("Commands:\n");
    for (const Command &command : vocab::voctool::registeredCommands())
        text += QStringLiteral("  voctool %1\n").arg(syntaxOf(command));
    return text + QStringLiteral("Run 'voctool <command> --help' for more on a command.");
}

// Qt's help names the program by the path it was started with; users know it as voctool.
QString helpText(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    const QString started = QCoreApplication::arguments().constFirst();
    const qsizetype at = text.indexOf(started);
    if (at >= 0 && at < text.indexOf(u'\n'))
        text.replace(at, started.size(), QStringLiteral("voctool"));
    return text;
}

// --help, or Qt's --help-all, which adds nothing a user of voctool needs.
bool asksForHelp(const QCommandLineParser &parser, const QCommandLineOption &help)
{
    return parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
}

// Parses ARGUMENTS; on a wrong command line tells why and returns false.
bool parse(QCommandLineParser &parser, const QStringList &arguments, const QString &who)
{
    if (parser.parse(arguments))
        return true;
    err() << QStringLiteral("%1: %2 (see %1 --help)\n").arg(who, parser.errorText());
    return false;
}

int runCommand(const Command &command, const QStringList &arguments)
{
    const QString who = QStringLiteral("voctool ") + command.name;
    QCommandLineParser parser;
    parser.setApplicationDescription(command.summary + u'\n' + kExitRule);
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOptions(command.options);
    parser.addPositionalArgument(command.name, QStringLiteral("The command."), command.name);
    qsizetype required = 0;
    for (const Argument &argument : command.arguments) {
        parser.addPositionalArgument(argument.name, argument.description, syntaxOf(argument));
        required += argument.optional ? 0 : 1;
    }
    if (!parse(parser, arguments, who))
        return vocab::voctool::kUsage;
    if (asksForHelp(parser, help)) {
        out() << helpText(parser);
        return vocab::voctool::kDone;
    }
    const QStringList given = parser.positionalArguments().mid(1);
    if (given.size() < required || given.size() > qsizetype(command.arguments.size())) {
        err() << QStringLiteral("%1: expected voctool %2 (see %1 --help)\n").arg(who, syntaxOf(command));
        return vocab::voctool::kUsage;
    }
    try {
        const int code = command.run(given, parser);
        out().flush();
        return code;
    } catch (const vocab::voctool::UsageError &wrong) {
        err() << QStringLiteral("%1: %2 (see %1 --help)\n").arg(who, QString::fromUtf8(wrong.what()));
        return vocab::voctool::kUsage;
    } catch (const std::exception &failure) {
        out().flush();
        err() << QStringLiteral("%1: %2\n").arg(who, QString::fromUtf8(failure.what()));
        return vocab::voctool::kFailed;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("voctool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOCTOOL_VERSION));
    const QStringList arguments = QCoreApplication::arguments();

    for (const Command &command : vocab::voctool::registeredCommands()) {
        if (arguments.size() > 1 && arguments[1] == command.name)
            return runCommand(command, arguments);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates, imports, exports, checks and keeps a word base of the "
                                                    "vocabulary kit.\n")
                                     + commandList() + u'\n' + kExitRule);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run (see above)."));
    if (!parse(parser, arguments, QStringLiteral("voctool")))
        return vocab::voctool::kUsage;
    if (asksForHelp(parser, help)) {
        out() << helpText(parser);
        return vocab::voctool::kDone;
    }
    if (parser.isSet(version)) {
        out() << QStringLiteral("voctool %1\n").arg(QCoreApplication::applicationVersion());
        return vocab::voctool::kDone;
    }
    if (parser.positionalArguments().isEmpty())
        err() << QStringLiteral("voctool: no command given\n") << commandList() << '\n';
    else
        err() << QStringLiteral("voctool: unknown command '%1'\n").arg(parser.positionalArguments().first())
              << commandList() << '\n';
    return vocab::voctool::kUsage;
}
