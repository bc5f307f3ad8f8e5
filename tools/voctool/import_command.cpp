// voctool import DIR FILE: adds a word list to the word table, all of it or none.

#include "command.h"
#include "standard_streams.h"
#include "word_base_directory.h"
#include "word_list.h"

#include "core/failure.h"
#include "store/schema.h"

namespace {

using vocab::Failure;

int import(const QStringList &args, const QCommandLineParser &)
{
    const QString directory = args[0];
    const QString fileName = args[1];
    voctool::requireWordTable(directory);
    const QByteArray content = voctool::readWholeFile(fileName);
    std::vector<vocab::store::WordRecord> records;
    try {
        records = voctool::parseWordList(voctool::decodeWordList(content));
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
    }
    vocab::store::insertWords(directory, records);
    voctool::out() << QStringLiteral("imported %1 records into %2\n").arg(records.size()).arg(directory);
    return voctool::kDone;
}

const voctool::CommandRegistration registration{{
    QStringLiteral("import"),
    QStringLiteral("Adds the records of FILE to the word table, all of them or, when a line is bad, none.\n"
                   "FILE holds one record a line: Npp, English, Russian, transcription, separated by tabs "
                   "or commas, in UTF-8 or Windows-1251."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base.")},
     {QStringLiteral("FILE"), QStringLiteral("The word list to read; - reads the standard input.")}},
    {},
    import,
}};

} // namespace
