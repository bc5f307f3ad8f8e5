// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool import DIR FILE: adds a word list to the word table, all of it or none.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"
#include "tools/voctool/word_file.h"
#include "tools/voctool/word_update.h"

#include "shared/core/failure.h"
#include "shared/store/schema.h"
#include "shared/store/word_base.h"
#include "shared/word_list/word_list.h"

#include <QFile>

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
                                 QStringLiteral("Match records by Npp where the list has numbers, else by an English "
                                                "word that stands once in the base and once in the list, and update "
                                                "them; add the others. Lines that could be several records change "
                                                "nothing and are listed."));
const QCommandLineOption kSkipBad(QStringLiteral("skip-bad"),
                                  QStringLiteral("For a Paradox table: import the records that can be read, and list "
                                                 "the others."));
const QCommandLineOption
    kDryRun(QStringLiteral("dry-run"),
            QStringLiteral("Print what would be added and changed, line by line, and change nothing."));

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
            throw vocab::voctool::UsageError(
                QStringLiteral("--separator takes one character or \\t, not '%1'").arg(separator));
    }
    options.header = parser.isSet(kHeader);
    if (parser.isSet(kNumberFrom)) {
        bool isNumber = false;
        options.firstNumber = parser.value(kNumberFrom).toInt(&isNumber);
        if (!isNumber)
            throw vocab::voctool::UsageError(QStringLiteral("--number-from takes a whole number from -2147483648 to "
                                                            "2147483647, not '%1'")
                                                 .arg(parser.value(kNumberFrom)));
    } else {
        // Counted in 64 bits: after the largest Npp comes a refusal, not a wrap to the smallest.
        options.firstNumber = std::int64_t(base.highestNumber().value_or(0)) + 1;
    }
    return options;
}

// A record's texts as the dry run shows a change: the English word only where it changes.
QString described(const vocab::store::WordRecord &record, bool withEnglish)
{
    QString text = withEnglish ? QStringLiteral("\"%1\" %2").arg(record.english, record.russian) : record.russian;
    return record.transcription.isEmpty() ? text : text + u' ' + record.transcription;
}

QString placeOf(int line, bool fromLines)
{
    return fromLines ? QStringLiteral("line %1").arg(line) : QStringLiteral("record %1 of the file").arg(line);
}

void printAmbiguities(const vocab::voctool::WordUpdate &plan, bool fromLines)
{
    for (const vocab::voctool::Ambiguity &ambiguity : plan.ambiguities)
        vocab::voctool::out() << QStringLiteral("  %1: ambiguous, changes nothing: %2\n")
                                     .arg(placeOf(ambiguity.line, fromLines), ambiguity.why);
}

QString ambiguousCount(const vocab::voctool::WordUpdate &plan)
{
    if (plan.ambiguities.empty())
        return {};
    return plan.ambiguities.size() == 1
        ? QStringLiteral("; 1 ambiguous line changes nothing")
        : QStringLiteral("; %1 ambiguous lines change nothing").arg(plan.ambiguities.size());
}

void printPlan(const vocab::voctool::WordUpdate &plan, bool fromLines)
{
    vocab::voctool::out() << QStringLiteral("would add %1, change %2, leave %3 unchanged%4\n")
                                 .arg(plan.additions.size())
                                 .arg(plan.changed.size())
                                 .arg(plan.unchanged)
                                 .arg(ambiguousCount(plan));
    for (const vocab::voctool::ChangedPair &pair : plan.changed) {
        const bool english = pair.before.english != pair.after.english;
        vocab::voctool::out() << QStringLiteral("  %1: change %2: %3 -> %4\n")
                                     .arg(placeOf(pair.line, fromLines), vocab::voctool::describedRecord(pair.before),
                                          described(pair.before, english), described(pair.after, english));
    }
    for (const vocab::voctool::Addition &addition : plan.additions)
        vocab::voctool::out() << QStringLiteral("  %1: add %2 %3\n")
                                     .arg(placeOf(addition.line, fromLines),
                                          vocab::voctool::describedRecord(addition.record),
                                          described(addition.record, false));
    printAmbiguities(plan, fromLines);
}

// "records written / total" on a terminal, rewritten in place ("records written" while the total
// is not known); nothing where stderr is a file.
vocab::store::WordProgress terminalProgress()
{
    if (!vocab::voctool::errorIsTerminal())
        return {};
    return [](std::size_t written, std::size_t total) {
        const QString count = total == 0 ? QString::number(written) : QStringLiteral("%1 / %2").arg(written).arg(total);
        vocab::voctool::err() << QStringLiteral("\r%1 records written").arg(count) << (written == total ? "\n" : "");
        vocab::voctool::err().flush();
    };
}

// A fault of the list itself, worded for the user already.
class ListFault : public Failure {
public:
    using Failure::Failure;
};

// A text list added as it is read, so that a list of any length is imported in the same memory.
std::size_t importStreamed(vocab::store::WordBase &base, const QString &fileName,
                           const vocab::words::ListOptions &options)
{
    QFile file;
    vocab::voctool::openForReading(file, fileName);
    vocab::words::WordListReader reader(file, options);
    const vocab::store::WordFeed feed = [&]() -> std::optional<vocab::store::WordRecord> {
        try {
            return reader.next();
        } catch (const Failure &failure) {
            throw ListFault(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
        }
    };
    try {
        return base.loadWords(feed, terminalProgress());
    } catch (const ListFault &) {
        throw;
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1; nothing was imported").arg(failure.message()));
    }
}

int import(const QStringList &args, const QCommandLineParser &parser)
{
    const QString &directory = args[0];
    const QString &fileName = args[1];
    const std::unique_ptr<vocab::store::WordBase> base = vocab::voctool::existingWordBase(directory);
    vocab::words::ListOptions options = listOptions(*base, parser);
    const bool foreign = vocab::voctool::isForeignWordFile(fileName);
    if (!foreign && !parser.isSet(kUpdate) && !parser.isSet(kDryRun)) {
        const std::size_t imported = importStreamed(*base, fileName, options);
        vocab::voctool::out() << QStringLiteral("imported %1 records into %2\n").arg(imported).arg(directory);
        return vocab::voctool::kDone;
    }
    vocab::words::ListedWords list;
    QString note;
    const std::optional<std::int64_t> firstNumber = options.firstNumber;
    // An update numbers only what it adds, after matching.
    if (parser.isSet(kUpdate))
        options.firstNumber.reset();
    if (foreign) {
        vocab::voctool::WordFile words = vocab::voctool::readForeignWordFile(
            fileName, parser.isSet(kSkipBad) ? vocab::voctool::BadRecords::Skip : vocab::voctool::BadRecords::Refuse);
        list.records = std::move(words.records);
        list.transcribed = false; // an old table's blank transcription is no news
        note = std::move(words.note);
    } else {
        QFile file;
        vocab::voctool::openForReading(file, fileName);
        try {
            list = vocab::words::parseWordList(file, options);
        } catch (const Failure &failure) {
            throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
        }
    }
    const bool fromLines = !list.lines.empty();
    vocab::voctool::WordUpdate plan;
    vocab::words::WordList additions;
    if (parser.isSet(kUpdate)) {
        plan = vocab::voctool::planUpdate(base->words(), list);
        try {
            // A list without numbers numbers only what it adds, so they follow on without gaps.
            for (std::size_t i = 0; !list.numbered && i < plan.additions.size(); ++i)
                plan.additions[i].record.npp = vocab::words::listNumber(*firstNumber, i, plan.additions[i].line);
        } catch (const Failure &failure) {
            throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
        }
        for (const vocab::voctool::Addition &addition : plan.additions)
            additions.push_back(addition.record);
    } else if (parser.isSet(kDryRun)) {
        for (std::size_t i = 0; i < list.records.size(); ++i)
            plan.additions.push_back({fromLines ? list.lines[i] : int(i) + 1, list.records[i]});
    } else {
        additions = std::move(list.records);
    }
    if (parser.isSet(kDryRun)) {
        printPlan(plan, fromLines);
        return vocab::voctool::kDone;
    }
    try {
        base->changeWords(plan.changes, additions, terminalProgress());
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1; nothing was imported").arg(failure.message()));
    }
    if (parser.isSet(kUpdate)) {
        vocab::voctool::out() << QStringLiteral("added %1, changed %2, left %3 unchanged in %4%5\n")
                                     .arg(additions.size())
                                     .arg(plan.changed.size())
                                     .arg(plan.unchanged)
                                     .arg(directory)
                                     .arg(ambiguousCount(plan));
        printAmbiguities(plan, fromLines);
    } else {
        vocab::voctool::out() << QStringLiteral("imported %1 records into %2\n").arg(additions.size()).arg(directory);
    }
    if (!note.isEmpty())
        vocab::voctool::out() << note << '\n';
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration kRegistration{{
    QStringLiteral("import"),
    QStringLiteral("Adds the records of FILE to the word table, all of them or, when a line is bad, none.\n"
                   "FILE holds one record a line: Npp, English, Russian, transcription (or Npp, English, "
                   "Russian; or English, Russian; or as a header line names them), separated by tabs, "
                   "semicolons or commas and quoted as spreadsheets quote, in UTF-8, "
                   "Windows-1251 or UTF-16 with a byte-order mark. A flashcard program's export with its "
                   "#separator: and #html: lines is read too, and so are a Paradox word table (.db) and a KVTML "
                   "document (.kvtml)."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")},
     {QStringLiteral("FILE"), QStringLiteral("The word list to read; - reads the standard input.")}},
    {kSeparator, kHeader, kNumberFrom, kUpdate, kSkipBad, kDryRun},
    import,
}};

} // namespace
