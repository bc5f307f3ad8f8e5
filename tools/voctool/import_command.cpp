// voctool import DIR FILE: adds a word list to the word table, all of it or none.

#include "command.h"
#include "list_encoding.h"
#include "standard_streams.h"
#include "word_base_directory.h"
#include "word_list.h"

#include "core/failure.h"
#include "store/schema.h"

namespace {

using vocab::Failure;

const QCommandLineOption kSeparator(QStringLiteral("separator"),
                                    QStringLiteral("The field separator: one character, or \\t for a tab "
                                                   "(default: the list's own, found from its first line)."),
                                    QStringLiteral("C"));
const QCommandLineOption kHeader(QStringLiteral("header"),
                                 QStringLiteral("The first line names the columns (lines such as "
                                                "\"English<TAB>Russian\" are recognised without it)."));
const QCommandLineOption kNumberFrom(QStringLiteral("number-from"),
                                     QStringLiteral("Number a two-column list from N (default: after the highest "
                                                    "Npp in the base)."),
                                     QStringLiteral("N"));

voctool::ListOptions listOptions(const QString &directory, const QCommandLineParser &parser)
{
    voctool::ListOptions options;
    if (parser.isSet(kSeparator)) {
        const QString separator = parser.value(kSeparator);
        if (separator == QLatin1String("\\t"))
            options.separator = u'\t';
        else if (separator.size() == 1)
            options.separator = separator[0];
        else
            throw voctool::UsageError(QStringLiteral("--separator takes one character or \\t, not '%1'").arg(separator));
    }
    options.header = parser.isSet(kHeader);
    if (parser.isSet(kNumberFrom)) {
        bool isNumber = false;
        options.firstNumber = parser.value(kNumberFrom).toInt(&isNumber);
        if (!isNumber)
            throw voctool::UsageError(QStringLiteral("--number-from takes a whole number, not '%1'")
                                          .arg(parser.value(kNumberFrom)));
    } else {
        options.firstNumber = vocab::store::highestNumber(directory).value_or(0) + 1;
    }
    return options;
}

int import(const QStringList &args, const QCommandLineParser &parser)
{
    const QString directory = args[0];
    const QString fileName = args[1];
    voctool::requireWordTable(directory);
    const voctool::ListOptions options = listOptions(directory, parser);
    const QByteArray content = voctool::readWholeFile(fileName);
    voctool::WordList records;
    try {
        records = voctool::parseWordList(voctool::decodeWordList(content), options);
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
    }
    try {
        vocab::store::insertWords(directory, records);
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1; nothing was imported").arg(failure.message()));
    }
    voctool::out() << QStringLiteral("imported %1 records into %2\n").arg(records.size()).arg(directory);
    return voctool::kDone;
}

const voctool::CommandRegistration registration{{
    QStringLiteral("import"),
    QStringLiteral("Adds the records of FILE to the word table, all of them or, when a line is bad, none.\n"
                   "FILE holds one record a line: Npp, English, Russian, transcription (or Npp, English, "
                   "Russian; or English, Russian), separated by tabs, semicolons or commas, in UTF-8, "
                   "Windows-1251 or UTF-16 with a byte-order mark. A flashcard program's export with its "
                   "#separator: and #html: lines is read too."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base.")},
     {QStringLiteral("FILE"), QStringLiteral("The word list to read; - reads the standard input.")}},
    {kSeparator, kHeader, kNumberFrom},
    import,
}};

} // namespace
