#include "word_file.h"

#include "kvtml_reader.h"
#include "paradox_reader.h"
#include "word_list.h"

#include "core/failure.h"

#include <QFile>

namespace voctool {

using vocab::Failure;

namespace {

WordFile readParadox(const QString &fileName)
{
    ParadoxWords words = readParadoxWords(fileName);
    if (!words.badRecords.empty())
        throw Failure(QStringLiteral("%1 records cannot be read:\n%2").arg(words.badRecords.size())
                          .arg(describeBadRecords(words.badRecords)));
    if (words.records.empty())
        throw Failure(QStringLiteral("the table holds no word records"));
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

WordFile readWordFile(const QString &fileName)
{
    try {
        if (fileName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
            return readParadox(fileName);
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(QStringLiteral("Cannot open file %1: %2").arg(fileName, file.errorString()));
        const QByteArray content = file.readAll();
        if (fileName.endsWith(QLatin1String(".kvtml"), Qt::CaseInsensitive))
            return readKvtml(content);
        return {parseWordList(decodeWordList(content)), {}};
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
    }
}

} // namespace voctool
