#include "tools/voctool/word_update.h"

#include "shared/store/collation.h"
#include "shared/store/internal/sqlite.h"

#include <QDir>

#include <map>

namespace vocab::voctool {

namespace sql = vocab::store::sql;

namespace {

struct StoreOrder {
    bool operator()(const QByteArray &a, const QByteArray &b) const { return vocab::store::compareWords(a, b) < 0; }
};

struct Stored {
    std::int64_t rowid = 0;
    vocab::store::WordRecord record;
};

std::map<QByteArray, Stored, StoreOrder> storedByEnglish(const QString &directory)
{
    sql::Database db(QDir(directory).filePath(QStringLiteral("enru.db")), true);
    sql::Statement rows(db, QStringLiteral("SELECT rowid, Npp, Eword, Rword, Trans FROM enru "
                                           "WHERE Eword IS NOT NULL AND Eword <> '' ORDER BY rowid"));
    std::map<QByteArray, Stored, StoreOrder> stored;
    while (rows.step()) {
        Stored entry{rows.columnInt(0), {}};
        if (rows.column(1).isValid())
            entry.record.npp = std::int32_t(rows.columnInt(1));
        entry.record.english = rows.columnText(2);
        entry.record.russian = rows.columnText(3);
        entry.record.transcription = rows.columnText(4);
        stored.emplace(entry.record.english.toUtf8(), std::move(entry));  // the first one stays
    }
    return stored;
}

} // namespace

WordUpdate planUpdate(const QString &directory, const vocab::words::WordList &records)
{
    const auto stored = storedByEnglish(directory);
    WordUpdate update;
    for (const vocab::store::WordRecord &record : records) {
        const auto found = record.english.isEmpty() ? stored.end() : stored.find(record.english.toUtf8());
        if (found == stored.end()) {
            update.additions.push_back(record);
            continue;
        }
        const Stored &match = found->second;
        // Lists of two or three columns carry no transcription: a blank one keeps the stored one.
        const QString transcription = record.transcription.isEmpty() ? match.record.transcription : record.transcription;
        if (match.record.russian == record.russian && match.record.transcription == transcription) {
            ++update.unchanged;
            continue;
        }
        vocab::store::WordRecord after = match.record;
        after.russian = record.russian;
        after.transcription = transcription;
        update.changes.push_back({match.rowid, record.russian, transcription});
        update.changed.push_back({match.record, after});
    }
    return update;
}

} // namespace vocab::voctool
