// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a voctool subcommand is declared and found. Each subcommand lives in a file of its own
// and registers itself with one line at namespace scope:
//     const vocab::voctool::CommandRegistration kRegistration{{"name", "summary", {arguments}, {options}, run}};
// main.cpp knows no command by name: it dispatches, prints help and applies the exit-code rule.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace vocab::voctool {

// The exit-code rule of every command, shown by `voctool --help`.
enum ExitCode : int {
    kDone = 0,   // the work is done (check: the base is sound)
    kFailed = 1, // the work failed, and nothing was changed
    kUsage = 2,  // the command line was wrong
    kWarnings =
        3, // check: the base is undamaged, but its word table is empty or holds records the programs cannot show
};

struct Argument {
    QString name;
    QString description;
    bool optional = false;
};

struct Command {
    QString name;
    QString summary;
    std::vector<Argument> arguments;
    QList<QCommandLineOption> options;
    // Runs the command with its positional arguments (the command's name left out) and the
    // parsed options; returns an ExitCode. A vocab::Failure it throws exits kFailed with its
    // message, a UsageError exits kUsage.
    std::function<int(const QStringList &arguments, const QCommandLineParser &options)> run;
};

// A command line the command cannot act on, found after parsing (a bad option value).
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

class CommandRegistration {
public:
    explicit CommandRegistration(Command command);
};

// Every registered command, ordered by name.
const std::vector<Command> &registeredCommands();

} // namespace vocab::voctool
