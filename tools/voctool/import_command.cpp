// voctool import DIR FILE: adds a word list to the word table, all of it or none.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"
#include "tools/voctool/word_file.h"
#include "tools/voctool/word_update.h"

#include "shared/core/failure.h"
#include "shared/store/schema.h"
#include "shared/store/word_base.h"
#include "shared/word_list/list_encoding.h"
#include "shared/word_list/word_list.h"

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

const QCommandLineOption kUpdate(QStringLiteral("update"),
                                 QStringLiteral("Match records by English word (case-blind, as the base compares) "
                                                "and update their Russian word and transcription; add the others."));
const QCommandLineOption kSkipBad(QStringLiteral("skip-bad"),
                                  QStringLiteral("For a Paradox table: import the records that can be read, and list "
                                                 "the others."));
const QCommandLineOption kDryRun(QStringLiteral("dry-run"),
                                 QStringLiteral("Print what would be added and changed, and change nothing."));

vocab::words::ListOptions listOptions(const vocab::store::WordBase &base, const QCommandLineParser &parser)
{
    vocab::words::ListOptions options;
    if (parser.isSet(kSeparator)) {
        const QString separator = parser.value(kSeparator);
        if (separator == QLatin1String("\\t"))
            options.separator = u'\t';
        else if (separator.size() == 1)
            options.separator = separator[0];
        else
            throw vocab::voctool::UsageError(QStringLiteral("--separator takes one character or \\t, not '%1'").arg(separator));
    }
    options.header = parser.isSet(kHeader);
    if (parser.isSet(kNumberFrom)) {
        bool isNumber = false;
        options.firstNumber = parser.value(kNumberFrom).toInt(&isNumber);
        if (!isNumber)
            throw vocab::voctool::UsageError(QStringLiteral("--number-from takes a whole number, not '%1'")
                                          .arg(parser.value(kNumberFrom)));
    } else {
        options.firstNumber = base.highestNumber().value_or(0) + 1;
    }
    return options;
}

QString described(const vocab::store::WordRecord &record)
{
    return record.transcription.isEmpty() ? record.russian : record.russian + u' ' + record.transcription;
}

void printPlan(const vocab::voctool::WordUpdate &plan)
{
    vocab::voctool::out() << QStringLiteral("would add %1, change %2, leave %3 unchanged\n")
                          .arg(plan.additions.size()).arg(plan.changed.size()).arg(plan.unchanged);
    for (const vocab::voctool::ChangedPair &pair : plan.changed)
        vocab::voctool::out() << QStringLiteral("  %1: %2 -> %3\n").arg(pair.before.english, described(pair.before), described(pair.after));
}

// "records written / total" on a terminal, rewritten in place; nothing where stderr is a file.
vocab::store::WordProgress terminalProgress()
{
    if (!vocab::voctool::errorIsTerminal())
        return {};
    return [](std::size_t written, std::size_t total) {
        vocab::voctool::err() << QStringLiteral("\r%1 / %2 records written").arg(written).arg(total)
                       << (written == total ? "\n" : "");
        vocab::voctool::err().flush();
    };
}

int import(const QStringList &args, const QCommandLineParser &parser)
{
    const QString directory = args[0];
    const QString fileName = args[1];
    const std::unique_ptr<vocab::store::WordBase> base = vocab::voctool::existingWordBase(directory);
    const vocab::words::ListOptions options = listOptions(*base, parser);
    vocab::words::WordList records;
    bool ownNumbers = true;
    QString note;
    if (vocab::voctool::isForeignWordFile(fileName)) {
        vocab::voctool::WordFile words = vocab::voctool::readForeignWordFile(
            fileName, parser.isSet(kSkipBad) ? vocab::voctool::BadRecords::Skip : vocab::voctool::BadRecords::Refuse);
        records = std::move(words.records);
        note = std::move(words.note);
    } else {
        const QByteArray content = vocab::voctool::readWholeFile(fileName);
        try {
            records = vocab::words::parseWordList(vocab::words::decodeWordList(content), options, &ownNumbers);
        } catch (const Failure &failure) {
            throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
        }
    }
    vocab::voctool::WordUpdate plan;
    if (parser.isSet(kUpdate)) {
        plan = vocab::voctool::planUpdate(directory, records);
        // A list without numbers numbers only what it adds, so they follow on without gaps.
        for (std::size_t i = 0; !ownNumbers && i < plan.additions.size(); ++i)
            plan.additions[i].npp = options.firstNumber + std::int32_t(i);
    } else {
        plan.additions = std::move(records);
    }
    if (parser.isSet(kDryRun)) {
        printPlan(plan);
        return vocab::voctool::kDone;
    }
    try {
        base->changeWords(plan.changes, plan.additions, terminalProgress());
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1; nothing was imported").arg(failure.message()));
    }
    if (parser.isSet(kUpdate))
        vocab::voctool::out() << QStringLiteral("added %1, changed %2, left %3 unchanged in %4\n")
                              .arg(plan.additions.size()).arg(plan.changed.size()).arg(plan.unchanged).arg(directory);
    else
        vocab::voctool::out() << QStringLiteral("imported %1 records into %2\n").arg(plan.additions.size()).arg(directory);
    if (!note.isEmpty())
        vocab::voctool::out() << note << '\n';
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration registration{{
    QStringLiteral("import"),
    QStringLiteral("Adds the records of FILE to the word table, all of them or, when a line is bad, none.\n"
                   "FILE holds one record a line: Npp, English, Russian, transcription (or Npp, English, "
                   "Russian; or English, Russian), separated by tabs, semicolons or commas, in UTF-8, "
                   "Windows-1251 or UTF-16 with a byte-order mark. A flashcard program's export with its "
                   "#separator: and #html: lines is read too, and so are a Paradox word table (.db) and a KVTML "
                   "document (.kvtml)."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")},
     {QStringLiteral("FILE"), QStringLiteral("The word list to read; - reads the standard input.")}},
    {kSeparator, kHeader, kNumberFrom, kUpdate, kSkipBad, kDryRun},
    import,
}};

} // namespace
