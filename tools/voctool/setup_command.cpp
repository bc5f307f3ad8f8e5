// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool setup [DIR] [--base BASE]: lays out a working directory for the programs by hand.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include "shared/kit/user_kit.h"
#include "shared/kit/working_directory.h"

#include <QDir>

namespace {

// Lays out a working directory for the programs when the user asks for it. The registration hands
// the command's texts, the --base option and setup() to voctool. setup() picks the directory, has
// layOutWorkingDirectory() fill it from the installed data, and reports the absolute path after
// that call has returned.
const QCommandLineOption kBase(QStringLiteral("base"),
                               QStringLiteral("An existing word base for alias.dat to name instead of the sample."),
                               QStringLiteral("BASE"));

int setup(const QStringList &args, const QCommandLineParser &parser)
{
    const QString directory = args.isEmpty() ? vocab::kit::userKitDirectory() : args[0];
    // Without --base the parser gives an empty string, which is passed on as it is.
    vocab::kit::layOutWorkingDirectory(directory, vocab::kit::installedDataDirectory(), parser.value(kBase));
    vocab::voctool::out()
        << QStringLiteral("%1 is ready: start the programs there\n").arg(QDir(directory).absolutePath());
    return vocab::voctool::kDone;
}

// kBase has to be defined above this constant: objects in one source file are initialised in the
// order they stand.
const vocab::voctool::CommandRegistration kRegistration{{
    QStringLiteral("setup"),
    QStringLiteral("Lays out DIR for the programs to start in: read.me, the pictures in shapes/ and alias.dat "
                   "naming a word base made from the sample list in DIR/base, or BASE. Adds only what is "
                   "missing: an existing alias.dat, base or picture is kept."),
    {{QStringLiteral("DIR"),
      QStringLiteral("The working directory (default: the per-user one, "
                     "$XDG_DATA_HOME/vocab)."),
      true}},
    {kBase},
    setup,
}};

} // namespace
