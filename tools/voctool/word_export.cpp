#include "tools/voctool/word_export.h"

#include "tools/voctool/anki_writer.h"
#include "tools/voctool/kvtml_writer.h"
#include "tools/voctool/word_base_directory.h"
#include "tools/voctool/word_lines.h"

#include "shared/core/failure.h"
#include "shared/store/table.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace vocab::voctool {

using vocab::store::WordRecord;

namespace {

// Rows fetched per read: enough to make the per-read cost vanish, small enough for any table.
constexpr int kRowsPerRead = 1000;

const QStringList &exportedFields()
{
    static const QStringList fields{QStringLiteral("Npp"), QStringLiteral("Eword"), QStringLiteral("Rword"),
                                    QStringLiteral("Trans")};
    return fields;
}

std::vector<size_t> exportedColumns(const vocab::store::Table &table)
{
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
    return columns;
}

WordRecord recordOf(const std::vector<QVariant> &row, const std::vector<size_t> &columns)
{
    const auto text = [&row](size_t column) { return row[column].isValid() ? row[column].toString() : QString(); };
    WordRecord record{std::nullopt, text(columns[1]), text(columns[2]), text(columns[3])};
    if (row[columns[0]].isValid())
        record.npp = std::int32_t(row[columns[0]].toLongLong());
    return record;
}

} // namespace

std::vector<WordRecord> readWordTable(const QString &directory)
{
    vocab::store::Table table(QStringLiteral("Table1"));
    table.setDatabaseName(databaseNameOf(directory));
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.setReadOnly(true);
    table.open();
    const std::vector<size_t> columns = exportedColumns(table);
    std::vector<WordRecord> records;
    for (;;) {
        const auto rows = table.rows(qint64(records.size()), kRowsPerRead);
        for (const auto &row : rows)
            records.push_back(recordOf(row, columns));
        if (int(rows.size()) < kRowsPerRead)
            break;
    }
    table.close();
    return records;
}

qint64 exportWords(const QString &directory, QIODevice &out, ExportFormat format)
{
    const std::vector<WordRecord> records = readWordTable(directory);
    switch (format) {
    case ExportFormat::Text:
        writeWordLines(records, out);
        break;
    case ExportFormat::Kvtml:
        writeKvtml(records, QFileInfo(QDir(directory).absolutePath()).fileName(), out);
        break;
    case ExportFormat::Anki:
        writeAnki(records, out);
        break;
    }
    return qint64(records.size());
}

} // namespace vocab::voctool
