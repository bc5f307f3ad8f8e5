#include "tools/voctool/word_lines.h"

#include "shared/core/failure.h"

#include <QStringList>

namespace vocab::voctool {

using vocab::store::WordRecord;

namespace {

QString fieldLine(const WordRecord &record, qint64 position)
{
    const QString npp = record.npp ? QString::number(*record.npp) : QString();
    const QStringList texts{npp, record.english, record.russian, record.transcription};
    for (const QString &text : texts) {
        if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r'))
            throw vocab::Failure(QStringLiteral("record %1 in numpp order (Npp %2) holds a tab or a line break, "
                                                "which a tab-separated line cannot carry")
                                     .arg(position + 1)
                                     .arg(npp));
    }
    return texts.join(u'\t') + u'\n';
}

} // namespace

void writeWordLines(const std::vector<WordRecord> &records, QIODevice &out)
{
    for (size_t i = 0; i < records.size(); ++i) {
        const QByteArray line = fieldLine(records[i], qint64(i)).toUtf8();
        if (out.write(line) != line.size())
            throw vocab::Failure(QStringLiteral("cannot write: %1").arg(out.errorString()));
    }
}

} // namespace vocab::voctool
