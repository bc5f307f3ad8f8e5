#include "tools/voctool/word_lines.h"

#include "shared/core/failure.h"

#include <QStringList>

namespace vocab::voctool {

using vocab::store::WordRecord;

namespace {

QString quotedWhereNeeded(const QString &text)
{
    const bool plain = !text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(u'"');
    return plain ? text : u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString fieldLine(const WordRecord &record)
{
    const QString npp = record.npp ? QString::number(*record.npp) : QString();
    return QStringList{npp, quotedWhereNeeded(record.english), quotedWhereNeeded(record.russian),
                       quotedWhereNeeded(record.transcription)}
               .join(u'\t')
        + u'\n';
}

} // namespace

void writeWordLines(const std::vector<WordRecord> &records, QIODevice &out)
{
    for (const WordRecord &record : records) {
        const QByteArray line = fieldLine(record).toUtf8();
        if (out.write(line) != line.size())
            throw vocab::Failure(QStringLiteral("cannot write: %1").arg(out.errorString()));
    }
}

} // namespace vocab::voctool
