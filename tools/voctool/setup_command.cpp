#include "setup_command.h"

#include "kit/user_kit.h"
#include "kit/working_directory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace voctool {

int runSetupCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lays out DIR (by default the per-user working directory %1) for the programs to start in: "
        "read.me, the pictures in shapes/ and alias.dat naming a word base made from the sample list in DIR/base, "
        "or BASE. Adds only what is missing: an existing alias.dat, base or picture is kept.")
                                         .arg(vocab::kit::userKitDirectory()));
    parser.addHelpOption();
    const QCommandLineOption base(QStringLiteral("base"),
                                  QStringLiteral("An existing word base for alias.dat to name instead of the sample."),
                                  QStringLiteral("BASE"));
    parser.addOption(base);
    parser.addPositionalArgument(QStringLiteral("setup"), QStringLiteral("The command."), QStringLiteral("setup"));
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The working directory."), QStringLiteral("[DIR]"));
    if (!parser.parse(arguments) || parser.positionalArguments().size() > 2) {
        QTextStream(stderr) << QStringLiteral("voctool setup: %1 (see voctool setup --help)\n")
                                   .arg(parser.errorText().isEmpty() ? QStringLiteral("expected voctool setup [DIR] [--base BASE]")
                                                                     : parser.errorText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    const QStringList given = parser.positionalArguments();
    const QString directory = given.size() > 1 ? given[1] : vocab::kit::userKitDirectory();
    try {
        vocab::kit::layOutWorkingDirectory(directory, vocab::kit::installedDataDirectory(), parser.value(base));
    } catch (const std::exception &failure) {
        QTextStream(stderr) << QStringLiteral("voctool setup: %1\n").arg(QString::fromUtf8(failure.what()));
        return 1;
    }
    QTextStream(stdout) << QStringLiteral("%1 is ready: start the programs there\n").arg(QDir(directory).absolutePath());
    return 0;
}

} // namespace voctool
