// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool progress BASE [--reset | --export FILE | --import FILE]: the learner's progress with
// the words of BASE: how many words in each Leitner box and the hardest words; or it forgets
// it, or writes it out with the words as KVTML grades that KDE Parley reads, or takes it in from
// such a document.

#include "tools/voctool/command.h"
#include "tools/voctool/kvtml_grade.h"
#include "tools/voctool/kvtml_reader.h"
#include "tools/voctool/kvtml_writer.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"
#include "tools/voctool/word_export.h"

#include "shared/core/failure.h"
#include "shared/learning/progress_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <map>
#include <set>

namespace vocab::voctool {
namespace {

using vocab::Failure;
using vocab::learning::ProgressStore;
using vocab::learning::WordProgress;

// The three options are both registered with the command and used to ask the parser, so a name is
// written only once.
const QCommandLineOption kReset(QStringLiteral("reset"),
                                QStringLiteral("Forgets the whole progress: every word is new again."));
const QCommandLineOption
    kExport(QStringLiteral("export"),
            QStringLiteral("Writes BASE's words with the progress as grades to the KVTML document FILE."),
            QStringLiteral("FILE"));
const QCommandLineOption
    kImport(QStringLiteral("import"),
            QStringLiteral("Takes the grades of the KVTML document FILE in as the progress of its words."),
            QStringLiteral("FILE"));

// How many of the hardest words the report names.
constexpr std::size_t kHardestShown = 10;

// The progress of each word of WORDS; words no longer in the base are forgotten on the way, as
// the strips' draw forgets them.
std::map<QString, WordProgress> progressOf(ProgressStore &store, const std::set<QString> &words)
{
    std::map<QString, WordProgress> known;
    int forgotten = 0;
    for (WordProgress &entry : store.entries()) {
        if (words.count(entry.word)) {
            // The key is copied before the entry is moved from, because a pair builds its first
            // member before its second.
            known.emplace(entry.word, std::move(entry));
        } else {
            store.forget(entry.word);
            ++forgotten;
        }
    }
    if (forgotten > 0)
        out() << QStringLiteral("forgot the progress of %1 words no longer in the base\n").arg(forgotten);
    return known;
}

// Counts distinct English words: a word that stands in several records counts once, and records
// without an English text are left out. The words are gathered first because progressOf needs the
// whole set to tell which entries of the store no longer belong to the base.
void report(ProgressStore &store, const std::vector<vocab::store::WordRecord> &records)
{
    std::set<QString> words;
    for (const auto &record : records) {
        if (!record.english.isEmpty())
            words.insert(record.english);
    }
    const std::map<QString, WordProgress> known = progressOf(store, words);
    // The braces set the counters to zero before they are added to.
    vocab::learning::BoxCounts boxes{};
    for (const QString &word : words) {
        const auto found = known.find(word);
        // Boxes are numbered from 1 and the array from 0, so a word in box 3 adds to boxes[2]. A
        // word without an entry in the store has not been learned yet and counts in the first box.
        ++boxes[size_t((found == known.end() ? vocab::learning::kFirstBox : found->second.box) - 1)];
    }
    out() << QStringLiteral("%1 words; progress in %2\n").arg(words.size()).arg(store.path());
    for (int box = vocab::learning::kFirstBox; box <= vocab::learning::kLastBox; ++box) {
        const QString name = box == vocab::learning::kFirstBox ? QStringLiteral("box 1 (new or missed)")
                                                               : QStringLiteral("box %1").arg(box);
        out() << QStringLiteral("%1: %2\n").arg(name).arg(boxes[size_t(box - 1)]);
    }
    // The entries are asked for again after progressOf has dropped the words that left the base,
    // so none of those can appear among the hardest.
    std::vector<WordProgress> hardest;
    for (const WordProgress &entry : store.entries()) { // the most missed first
        // Words that were never missed are passed over, so the list may be shorter than
        // kHardestShown, or empty, in which case the heading is not printed either.
        if (entry.misses > 0 && hardest.size() < kHardestShown)
            hardest.push_back(entry);
    }
    if (hardest.empty())
        return;
    out() << QStringLiteral("hardest words:\n");
    for (const WordProgress &entry : hardest)
        out() << QStringLiteral("  %1\tmissed %2 of %3 times, box %4\n")
                     .arg(entry.word)
                     .arg(entry.misses)
                     .arg(entry.marks)
                     .arg(entry.box);
}

// Unlike report, this changes nothing in the store: progress with words that are not among the
// records is simply not written out.
void exportProgress(ProgressStore &store, const std::vector<vocab::store::WordRecord> &records, const QString &base,
                    const QString &path)
{
    std::map<QString, WordProgress> known;
    for (WordProgress &entry : store.entries())
        known.emplace(entry.word, std::move(entry));
    // Runs parallel to records, with one element for each and nullopt where the word has no
    // progress; a skipped element would shift the later grades onto the wrong words. Records that
    // share an English word get the same grade and are each counted in graded.
    std::vector<std::optional<KvtmlGrade>> grades;
    std::size_t graded = 0;
    for (const auto &record : records) {
        const auto found = known.find(record.english);
        grades.push_back(found == known.end() ? std::nullopt : std::optional(gradeOfProgress(found->second)));
        graded += grades.back() ? 1 : 0;
    }
    // The file appears whole or not at all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(path, file.errorString()));
    // The absolute path is needed for the directory's own name: a base given as "." would
    // otherwise yield no useful one. For "." inside /home/words it passes "words".
    writeKvtml(records, QFileInfo(QDir(base).absolutePath()).fileName(), file, grades);
    // Until the commit, QSaveFile keeps the data in a temporary file. If writeKvtml throws, the
    // file is destroyed uncommitted and a document already at that path stays as it was.
    if (!file.commit())
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(path, file.errorString()));
    out() << QStringLiteral("exported %1 words, %2 with their progress, to %3\n")
                 .arg(records.size())
                 .arg(graded)
                 .arg(path);
}

// The whole document is read before the first change to the store, so one that cannot be read
// leaves the progress untouched. The words are not compared with those of BASE; a later report
// forgets the ones that BASE does not have.
void importProgress(ProgressStore &store, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open file %1: %2").arg(path, file.errorString()));
    KvtmlWords words;
    try {
        words = readKvtmlWords(file);
    } catch (const Failure &failure) {
        // The reader is given only an open device, so the path is put in front of its message
        // here.
        throw Failure(QStringLiteral("%1: %2").arg(path, failure.message()));
    }
    int taken = 0;
    // Grades belong to records by index; checking both sizes keeps the loop within the shorter of
    // the two.
    for (std::size_t i = 0; i < words.records.size() && i < words.grades.size(); ++i) {
        if (!words.grades[i] || words.records[i].english.isEmpty())
            continue;
        // A grade may yield no progress, and then the word keeps whatever the store already has
        // for it. The count goes up with each put, so a word graded twice in the document counts
        // twice.
        if (const auto progress = progressOfGrade(words.records[i].english, *words.grades[i])) {
            store.put(*progress);
            ++taken;
        }
    }
    out() << QStringLiteral("took the progress of %1 words from %2\n").arg(taken).arg(path);
}

// With none of the three options it prints the report. Reset and import work on the store alone
// and return before the word base is opened, so they do not need BASE to be readable; export and
// the report need its records.
int progressCommand(const QStringList &args, const QCommandLineParser &parser)
{
    // Each option that is set adds 1, so a sum above 1 means that two or more were given together.
    // This is checked before the store is opened, so a wrong call changes nothing.
    const int actions = int(parser.isSet(kReset)) + int(parser.isSet(kExport)) + int(parser.isSet(kImport));
    if (actions > 1)
        throw UsageError(QStringLiteral("--reset, --export and --import go one at a time"));
    ProgressStore store(ProgressStore::defaultPath());
    if (parser.isSet(kReset)) {
        // Taken before the reset, after which there would be nothing left to count.
        const std::size_t words = store.entries().size();
        store.reset();
        out() << QStringLiteral("forgot the progress of %1 words\n").arg(words);
        return kDone;
    }
    if (parser.isSet(kImport)) {
        importProgress(store, parser.value(kImport));
        return kDone;
    }
    const std::vector<vocab::store::WordRecord> records = readAllWords(*existingWordBase(args[0]));
    if (parser.isSet(kExport))
        exportProgress(store, records, args[0], parser.value(kExport));
    else
        report(store, records);
    return kDone;
}

// An object at namespace scope, built without a call from any function here. It must stay below
// kReset, kExport and kImport: such objects of one source file are initialised in the order they
// are written, and this one is built from those three.
const CommandRegistration kRegistration{{
    QStringLiteral("progress"),
    QStringLiteral("The learning mode's progress with the words of BASE: the words in each box and the hardest "
                   "words; or forgets it, or writes it out or takes it in as KVTML grades (KDE Parley's)."),
    {{QStringLiteral("BASE"), QStringLiteral("The directory of the word base, or an alias of a server database.")}},
    {kReset, kExport, kImport},
    progressCommand,
}};

} // namespace
} // namespace vocab::voctool
