// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing words into a directory base's word table: the records go in as they come, in one
// transaction, and while a load outgrows what the table held its indexes and the draw's triggers
// are set aside and the indexes and the draw's counts built once after it, as a bulk load is done
// at its fastest. A small load into a large table keeps both up row by row.
#include "shared/store/internal/sqlite/sqlite_word_base.h"

#include "shared/store/internal/sqlite/draw_buckets.h"
#include "shared/store/internal/sqlite/sqlite.h"

#include <QDir>

#include <vector>

namespace vocab::store {

namespace {

// A blank text is stored as NULL, as the programs' table writes it.
QVariant text(const QString &value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// The word table's indexes as createWordTable makes them: only these are set aside, since a
// load builds them again by the kit's own statements, never by SQL a file holds.
const QStringList &kitIndexStatements()
{
    static const QStringList statements{
        QStringLiteral("CREATE INDEX numpp ON enru (Npp)"), QStringLiteral("CREATE INDEX er ON enru (Eword)"),
        QStringLiteral("CREATE INDEX re ON enru (Rword)"), QStringLiteral("CREATE INDEX transcr ON enru (Trans)")};
    return statements;
}

class WordLoad {
public:
    explicit WordLoad(sql::Database &db)
        : m_db(db)
        , m_insert(db, QStringLiteral("INSERT INTO enru (Npp, Eword, Rword, Trans) VALUES (?1, ?2, ?3, ?4)"))
        , m_buckets(drawBucketsInForce(db))
    {
        m_held = heldRecords();
        m_kitIndexes = holdsKitIndexesOnly();
        if (m_held == 0)
            setAside();
    }

    void add(const WordRecord &record)
    {
        m_insert.bind(1, record.npp ? QVariant(qint64(*record.npp)) : QVariant());
        m_insert.bind(2, text(record.english)).bind(3, text(record.russian)).bind(4, text(record.transcription));
        m_insert.step();
        m_insert.reset();
        if (loadOutgrowsTable(++m_added, m_held) && !m_aside)
            setAside();
    }

    std::size_t added() const { return m_added; }

    // What the table keeps beside its records, made once for all the records the load added:
    // the indexes first, since the draw's counts are taken by a walk of one.
    void afterLoad()
    {
        if (m_indexesAside) {
            for (const QString &statement : kitIndexStatements())
                m_db.exec(statement);
        }
        if (m_triggersAside)
            rebuildDrawBuckets(m_db);
    }

private:
    std::int64_t heldRecords() const
    {
        if (m_buckets)
            return drawBucketTotal(m_db); // kept, where a count reads a whole index
        sql::Statement count(m_db, QStringLiteral("SELECT count(*) FROM enru"));
        count.step();
        return count.columnInt(0);
    }

    bool holdsKitIndexesOnly() const
    {
        sql::Statement indexes(m_db,
                               QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'enru'"
                                              " ORDER BY name"));
        QStringList found;
        while (indexes.step())
            found << indexes.columnText(0);
        QStringList kit = kitIndexStatements();
        found.sort();
        kit.sort();
        return found == kit;
    }

    void setAside()
    {
        m_aside = true;
        // A file laid out otherwise keeps its indexes as they are.
        if (m_kitIndexes) {
            m_db.exec(QStringLiteral("DROP INDEX numpp; DROP INDEX er; DROP INDEX re; DROP INDEX transcr;"));
            m_indexesAside = true;
        }
        if (m_buckets) {
            dropDrawTriggers(m_db);
            m_triggersAside = true;
        }
    }

    sql::Database &m_db;
    sql::Statement m_insert;
    bool m_buckets = false;
    std::int64_t m_held = 0;
    std::size_t m_added = 0;
    bool m_kitIndexes = false;
    bool m_aside = false;
    bool m_indexesAside = false;
    bool m_triggersAside = false;
};

} // namespace

void writeWords(const QString &directory, const std::vector<WordChange> &changes,
                const std::vector<WordRecord> &additions, const WordProgress &progress)
{
    WordProgressCount tell(progress, changes.size() + additions.size());
    sql::Database db(QDir(directory).filePath(QStringLiteral("enru.db")), false);
    bringWordTableUpToDate(db);
    sql::inTransaction(db, [&] {
        sql::Statement update(db,
                              QStringLiteral("UPDATE enru SET Eword = ?2, Rword = ?3, Trans = ?4 WHERE rowid = ?1"));
        for (const WordChange &change : changes) {
            update.bind(1, change.rowid).bind(2, text(change.english)).bind(3, text(change.russian));
            update.bind(4, text(change.transcription));
            update.step();
            update.reset();
            tell();
        }
        WordLoad load(db);
        for (const WordRecord &record : additions) {
            load.add(record);
            tell();
        }
        load.afterLoad();
    });
}

std::size_t loadWords(const QString &directory, const WordFeed &feed, const WordProgress &progress)
{
    sql::Database db(QDir(directory).filePath(QStringLiteral("enru.db")), false);
    bringWordTableUpToDate(db);
    std::size_t loaded = 0;
    sql::inTransaction(db, [&] {
        WordLoad load(db);
        while (const std::optional<WordRecord> record = feed()) {
            load.add(*record);
            if (progress && load.added() % kWordProgressEvery == 0)
                progress(load.added(), 0);
        }
        load.afterLoad();
        loaded = load.added();
    });
    if (progress)
        progress(loaded, loaded);
    return loaded;
}

} // namespace vocab::store
