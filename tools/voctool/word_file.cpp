#include "tools/voctool/word_file.h"

#include "tools/voctool/kvtml_reader.h"
#include "tools/voctool/paradox_reader.h"
#include "tools/voctool/standard_streams.h"

#include "shared/core/failure.h"


namespace vocab::voctool {

using vocab::Failure;

namespace {

WordFile readParadox(const QString &fileName)
{
    // The reader's own failures name the file already.
    ParadoxWords words = readParadoxWords(fileName);
    if (!words.badRecords.empty())
        throw Failure(QStringLiteral("%1: %2 records cannot be read:\n%3")
                          .arg(fileName)
                          .arg(words.badRecords.size())
                          .arg(describeBadRecords(words.badRecords)));
    if (words.records.empty())
        throw Failure(QStringLiteral("%1: the table holds no word records").arg(fileName));
    return {std::move(words.records), {}};
}

WordFile readKvtml(const QByteArray &content)
{
    KvtmlWords words = readKvtmlWords(content);
    if (words.records.empty())
        throw Failure(QStringLiteral("the document holds no entry with an English and a Russian translation"));
    QString note;
    if (words.skipped > 0)
        note = QStringLiteral("%1 entries without an English and a Russian text were skipped").arg(words.skipped);
    return {std::move(words.records), note};
}

} // namespace

bool isForeignWordFile(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".kvtml"), Qt::CaseInsensitive);
}

WordFile readForeignWordFile(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) {
        try {
            return readParadox(fileName);
        } catch (const Failure &failure) {
            throw Failure(failure.message() + QStringLiteral("; nothing was imported"));
        }
    }
    const QByteArray content = readWholeFile(fileName);
    try {
        return readKvtml(content);
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
    }
}

} // namespace vocab::voctool
