// voctool: the command line on the word store, for users and for the kit's own tests and
// benchmarks. Each command is one run: it does all of its work or, on a failure, none of it.

#include "autostart_command.h"
#include "base_check.h"
#include "setup_command.h"
#include "paradox_migration.h"
#include "word_export.h"
#include "word_file.h"
#include "word_list.h"

#include "core/failure.h"
#include "store/schema.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using vocab::Failure;

// Exit codes: the work failed (or the check found problems), the command line was wrong.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

struct Argument {
    QString name;
    QString description;
    bool optional = false;
};

struct Command {
    QString name;
    QString summary;
    std::vector<Argument> arguments;
    std::function<int(const QStringList &)> run;
    // Options the command takes; a command with options is run with the parser that read them.
    std::vector<QCommandLineOption> options{};
    std::function<int(const QStringList &, const QCommandLineParser &)> runParsed{};
};

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void requireDirectory(const QString &directory)
{
    if (!QFileInfo(directory).isDir())
        throw Failure(QStringLiteral("%1: no such directory").arg(directory));
}

void requireWordTable(const QString &directory)
{
    requireDirectory(directory);
    if (!QFileInfo(QDir(directory).filePath(QStringLiteral("enru.db"))).isFile())
        throw Failure(QStringLiteral("%1: no word table enru.db here (voctool create makes one)").arg(directory));
}

int create(const QStringList &args)
{
    const QString directory = args[0];
    const QDir dir(directory);
    for (const char *file : {"enru.db", "blum.db"}) {
        if (QFileInfo::exists(dir.filePath(QLatin1String(file))))
            throw Failure(QStringLiteral("%1 already exists: nothing was created").arg(dir.filePath(QLatin1String(file))));
    }
    if (!QDir().mkpath(directory))
        throw Failure(QStringLiteral("%1: cannot make the directory").arg(directory));
    vocab::store::createWordTable(directory);
    try {
        vocab::store::createOptionTable(directory);
    } catch (...) {
        QFile::remove(dir.filePath(QStringLiteral("enru.db")));
        throw;
    }
    out() << QStringLiteral("created an empty word base in %1\n").arg(directory);
    return 0;
}

int import(const QStringList &args)
{
    const QString directory = args[0];
    const QString fileName = args[1];
    requireWordTable(directory);
    const voctool::WordFile words = voctool::readWordFile(fileName);
    vocab::store::insertWords(directory, words.records);
    out() << QStringLiteral("imported %1 records into %2\n").arg(words.records.size()).arg(directory);
    if (!words.note.isEmpty())
        out() << words.note << '\n';
    return 0;
}

int exportTo(const QStringList &args, const QCommandLineParser &parser)
{
    const QString directory = args[0];
    const voctool::ExportFormat format = voctool::exportFormatNamed(parser.value(QStringLiteral("format")));
    requireWordTable(directory);
    if (args.size() < 2) {
        QFile standardOutput;
        if (!standardOutput.open(stdout, QIODevice::WriteOnly))
            throw Failure(QStringLiteral("cannot write to the standard output"));
        voctool::exportWords(directory, standardOutput, format);
        return 0;
    }
    // The file appears whole or not at all.
    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(args[1], file.errorString()));
    const qint64 written = voctool::exportWords(directory, file, format);
    if (!file.commit())
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(args[1], file.errorString()));
    out() << QStringLiteral("exported %1 records to %2\n").arg(written).arg(args[1]);
    return 0;
}

int migrate(const QStringList &args, const QCommandLineParser &parser)
{
    const voctool::Migration migration = voctool::migrateParadoxBase(args[0], args[1], parser.isSet(QStringLiteral("skip-bad")));
    if (!migration.skipped.empty())
        err() << QStringLiteral("skipped %1 records that cannot be read:\n%2\n")
                     .arg(migration.skipped.size())
                     .arg(voctool::describeBadRecords(migration.skipped));
    if (!migration.optionFound)
        err() << QStringLiteral("%1 has no option table blum.db: the flash option starts off\n").arg(args[0]);
    out() << QStringLiteral("migrated %1 records from %2 to %3\n").arg(migration.records).arg(args[0], args[1]);
    return 0;
}

int check(const QStringList &args)
{
    const QStringList problems = voctool::checkWordBase(args[0]);
    for (const QString &problem : problems)
        err() << problem << '\n';
    if (!problems.isEmpty())
        return kFailed;
    out() << QStringLiteral("%1: the word base is sound\n").arg(args[0]);
    return 0;
}

const std::vector<Command> &commands()
{
    static const Argument dir{QStringLiteral("DIR"), QStringLiteral("The directory of the word base.")};
    static const std::vector<Command> list{
        {QStringLiteral("create"), QStringLiteral("Makes an empty word table enru.db and option table blum.db in DIR (made if missing)."),
         {dir}, create},
        {QStringLiteral("import"),
         QStringLiteral("Adds the records of FILE to the word table, all of them or, when a line is bad, none.\n"
                        "FILE holds one record a line: Npp, English, Russian, transcription, separated by tabs "
                        "or commas, in UTF-8 or Windows-1251; or FILE is a Paradox word table (.db) or a KVTML "
                        "document (.kvtml)."),
         {dir, {QStringLiteral("FILE"), QStringLiteral("The word list to read.")}}, import},
        {QStringLiteral("export"),
         QStringLiteral("Writes the word table in \"numpp\" order, to FILE or to the standard output: as UTF-8 "
                        "tab-separated lines, a KVTML document or a flashcard program's text import file."),
         {dir, {QStringLiteral("FILE"), QStringLiteral("The file to write (written whole or not at all)."), true}}, nullptr,
         {{QStringLiteral("format"), QStringLiteral("text (the default), kvtml or anki."), QStringLiteral("FORMAT"),
           QStringLiteral("text")}},
         exportTo},
        {QStringLiteral("migrate"),
         QStringLiteral("Makes a word base in NEW_DIR from the Paradox tables enru.db and blum.db in OLD_DIR, which "
                        "stays as it is. When records cannot be read, nothing is written."),
         {{QStringLiteral("OLD_DIR"), QStringLiteral("The directory of the Paradox word base.")},
          {QStringLiteral("NEW_DIR"), QStringLiteral("The directory of the new word base (made if missing).")}},
         nullptr,
         {{QStringLiteral("skip-bad"), QStringLiteral("Migrate the records that can be read, and list the others.")}},
         migrate},
        {QStringLiteral("check"),
         QStringLiteral("Checks the integrity of the table files and the tables, fields and indexes the programs rely on."),
         {dir}, check},
    };
    return list;
}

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
    for (const Command &command : commands())
        text += QStringLiteral("  voctool %1\n").arg(syntaxOf(command));
    text += QStringLiteral("  voctool setup [DIR] [--base BASE]\n  voctool autostart on|off [vocstrip|vocblink]\n");
    return text + QStringLiteral("Run 'voctool <command> --help' for more on a command.");
}

int runCommand(const Command &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.summary);
    parser.addHelpOption();
    for (const QCommandLineOption &option : command.options)
        parser.addOption(option);
    parser.addPositionalArgument(command.name, QStringLiteral("The command."), command.name);
    int required = 0;
    for (const Argument &argument : command.arguments) {
        parser.addPositionalArgument(argument.name, argument.description, syntaxOf(argument));
        required += argument.optional ? 0 : 1;
    }
    parser.process(arguments);
    const QStringList given = parser.positionalArguments().mid(1);
    if (given.size() < required || given.size() > qsizetype(command.arguments.size())) {
        err() << QStringLiteral("voctool %1: expected voctool %2 (see voctool %1 --help)\n").arg(command.name, syntaxOf(command));
        return kUsage;
    }
    try {
        return command.runParsed ? command.runParsed(given, parser) : command.run(given);
    } catch (const std::exception &failure) {
        err() << QStringLiteral("voctool %1: %2\n").arg(command.name, QString::fromUtf8(failure.what()));
        return kFailed;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("voctool"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1] == QLatin1String("setup"))
        return voctool::runSetupCommand(arguments);
    if (arguments.size() > 1 && arguments[1] == QLatin1String("autostart"))
        return voctool::runAutostartCommand(arguments);

    for (const Command &command : commands()) {
        if (arguments.size() > 1 && arguments[1] == command.name)
            return runCommand(command, arguments);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates, imports, exports, migrates and checks a word base of the vocabulary kit.\n")
                                     + commandList());
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create, import, export, migrate or check."));
    parser.process(arguments);
    if (parser.positionalArguments().isEmpty())
        err() << QStringLiteral("voctool: no command given\n") << commandList() << '\n';
    else
        err() << QStringLiteral("voctool: unknown command '%1'\n").arg(parser.positionalArguments().first())
              << commandList() << '\n';
    return kUsage;
}
