#include "tools/voctool/word_file.h"

#include "tools/voctool/kvtml_reader.h"
#include "tools/voctool/paradox_reader.h"

#include "shared/core/failure.h"

#include <QFile>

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
                          .arg(badRecordCount(words.badRecords))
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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open file %1: %2").arg(fileName, file.errorString()));
    try {
        return readKvtml(file.readAll());
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
    }
}

} // namespace vocab::voctool
