#include "word_export.h"

#include "core/failure.h"
#include "store/table.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace voctool {

namespace {

// Rows fetched per read: enough to make the per-read cost vanish, small enough for any table.
constexpr int kRowsPerRead = 1000;

const QStringList &exportedFields()
{
    static const QStringList fields{QStringLiteral("Npp"), QStringLiteral("Eword"), QStringLiteral("Rword"),
                                    QStringLiteral("Trans")};
    return fields;
}

QString fieldLine(const std::vector<QVariant> &row, const std::vector<size_t> &columns, qint64 position)
{
    QStringList texts;
    for (size_t column : columns) {
        const QString text = row[column].isValid() ? row[column].toString() : QString();
        if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r'))
            throw vocab::Failure(QStringLiteral("record %1 in numpp order (Npp %2) holds a tab or a line break, "
                                                "which a tab-separated line cannot carry")
                                     .arg(position + 1)
                                     .arg(row[columns[0]].toString()));
        texts << text;
    }
    return texts.join(u'\t') + u'\n';
}

} // namespace

qint64 exportWords(const QString &directory, QIODevice &out)
{
    vocab::store::Table table(QStringLiteral("Table1"));
    // An absolute path always reads as a directory path, never as an alias.
    table.setDatabaseName(QDir(directory).absolutePath());
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.setReadOnly(true);
    table.open();

    const QStringList names = table.fieldNames();
    std::vector<size_t> columns;
    for (const QString &field : exportedFields()) {
        const auto found = std::find_if(names.begin(), names.end(), [&](const QString &name) {
            return name.compare(field, Qt::CaseInsensitive) == 0;
        });
        if (found == names.end())
            throw vocab::Failure(QStringLiteral("the word table has no field %1").arg(field));
        columns.push_back(size_t(found - names.begin()));
    }

    qint64 written = 0;
    for (;;) {
        const auto rows = table.rows(written, kRowsPerRead);
        for (const auto &row : rows) {
            const QByteArray line = fieldLine(row, columns, written).toUtf8();
            if (out.write(line) != line.size())
                throw vocab::Failure(QStringLiteral("cannot write: %1").arg(out.errorString()));
            ++written;
        }
        if (int(rows.size()) < kRowsPerRead)
            break;
    }
    table.close();
    return written;
}

} // namespace voctool
