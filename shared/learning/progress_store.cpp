// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/progress_store.h"

#include "shared/core/failure.h"
#include "shared/sqlite/sqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace vocab::learning {

namespace {

using vocab::sqlite::Database;
using vocab::sqlite::Statement;

// The connection to the learner's progress file, opened with it made when missing. A mark made
// after the file was removed or replaced (a copy restored over it) would go into a file nobody
// reads again: it fails instead, naming the file and what brings the learner to the one there now.
class ProgressFile : public Database {
public:
    explicit ProgressFile(const QString &path)
        : Database(path, Open::Create, QStringLiteral("progress file"))
    {
    }

protected:
    QString replacedMessage() const override
    {
        return QStringLiteral(
                   "The progress file %1 has been replaced or removed since it was opened, so nothing "
                   "was written to it; restart the strip to keep your progress in the file that is there now")
            .arg(path());
    }
};

// The file's format, in SQLite's user_version: a later version reads it and migrates from it.
constexpr int kFormat = 1;

// The word is compared exactly (BINARY): "Bank" and "bank" are two words to learn.
const QString kSchema = QStringLiteral("CREATE TABLE IF NOT EXISTS progress ("
                                       " word TEXT PRIMARY KEY NOT NULL,"
                                       " box INTEGER NOT NULL,"
                                       " marks INTEGER NOT NULL DEFAULT 0,"
                                       " misses INTEGER NOT NULL DEFAULT 0);"
                                       "CREATE INDEX IF NOT EXISTS progress_box ON progress(box, word);");

// How long an open waits for another strip that is making the same new file.
constexpr std::chrono::seconds kOpenTimeout(10);

// Puts the file in WAL mode, where readers and writers do not wait for one another; the mode
// stays with the file. Two strips making the file at once both need it to themselves for that,
// and SQLite refuses one of them at once rather than have both wait for ever: that one tries
// again once the other is through.
void useWriteAheadLog(Database &db)
{
    const auto deadline = std::chrono::steady_clock::now() + kOpenTimeout;
    for (;;) {
        auto &mode = db.prepared(QStringLiteral("PRAGMA journal_mode"));
        mode.step();
        const bool wal = mode.columnText(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        mode.reset();
        if (wal)
            return;
        try {
            db.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            return;
        } catch (const vocab::sqlite::Error &) {
            if ((sqlite3_errcode(db.handle()) & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() > deadline)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::unique_ptr<Database> openFile(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw vocab::Failure(
            QStringLiteral("Cannot make the folder %1 for the learning progress: check that it is yours to write")
                .arg(folder));
    auto file = std::make_unique<ProgressFile>(path);
    Database &db = *file;
    useWriteAheadLog(db);
    // Two strips starting at once both find no table: the second waits for the first one's
    // transaction and then finds it.
    vocab::sqlite::inTransaction(db, [&] {
        auto &version = db.prepared(QStringLiteral("PRAGMA user_version"));
        version.step();
        const std::int64_t format = version.columnInt(0);
        version.reset();
        if (format > kFormat)
            throw vocab::Failure(
                QStringLiteral("%1 is a progress file of a later version of the kit: update the kit to learn with it")
                    .arg(path));
        db.exec(kSchema);
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(kFormat));
    });
    return file;
}

} // namespace

ProgressStore::ProgressStore(const QString &path)
    : m_path(path)
    , m_db(openFile(path))
{
}

ProgressStore::~ProgressStore() = default;

QString ProgressStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vocab/progress.db");
}

int ProgressStore::box(const QString &word) const
{
    auto &statement = m_db->prepared(QStringLiteral("SELECT box FROM progress WHERE word = ?"));
    statement.bind(1, word);
    const int box = statement.step() ? int(statement.columnInt(0)) : kFirstBox;
    statement.reset();
    return box;
}

int ProgressStore::mark(const QString &word, bool known)
{
    // One statement: a strip beside this one that marks the same word at once waits for it, and
    // then moves the word on from where this one left it.
    m_snapshotStale = true;
    auto &statement = m_db->prepared(
        QStringLiteral("INSERT INTO progress (word, box, marks, misses) VALUES (:w, :new, 1, :miss) "
                       "ON CONFLICT (word) DO UPDATE SET"
                       " box = CASE WHEN :miss THEN %1 ELSE min(box + 1, %2) END,"
                       " marks = marks + 1, misses = misses + :miss "
                       "RETURNING box")
            .arg(kFirstBox)
            .arg(kLastBox));
    statement.bind(":w", word);
    statement.bind(":new", known ? boxAfterKnown(kFirstBox) : kFirstBox);
    statement.bind(":miss", known ? 0 : 1);
    statement.step();
    const int box = int(statement.columnInt(0));
    statement.step();
    statement.reset();
    return box;
}

std::int64_t ProgressStore::dataVersion() const
{
    auto &statement = m_db->prepared(QStringLiteral("PRAGMA data_version"));
    statement.step();
    const std::int64_t version = statement.columnInt(0);
    statement.reset();
    return version;
}

const ProgressSnapshot &ProgressStore::snapshot() const
{
    const std::int64_t version = dataVersion();
    if (m_snapshot && !m_snapshotStale && version == m_snapshotVersion)
        return *m_snapshot;
    ProgressSnapshot now;
    auto &counts = m_db->prepared(QStringLiteral("SELECT box, count(*) FROM progress GROUP BY box"));
    while (counts.step()) {
        const std::int64_t box = counts.columnInt(0);
        if (box >= kFirstBox && box <= kLastBox)
            now.counts[size_t(box - kFirstBox)] = counts.columnInt(1);
    }
    counts.reset();
    auto &higher = m_db->prepared(
        QStringLiteral("SELECT word, box FROM progress WHERE box > %1 ORDER BY box, word").arg(kFirstBox));
    while (higher.step()) {
        const int box = int(std::min<std::int64_t>(higher.columnInt(1), kLastBox));
        now.higherBoxes.insert(higher.columnText(0), box);
        now.wordsOfBox[size_t(box - kFirstBox - 1)].push_back(higher.columnText(0));
    }
    higher.reset();
    m_snapshot = std::move(now);
    m_snapshotVersion = version;
    m_snapshotStale = false;
    return *m_snapshot;
}

std::optional<QString> ProgressStore::wordAt(int box, std::int64_t index) const
{
    auto &statement = m_db->prepared(
        QStringLiteral("SELECT word FROM progress WHERE box = ? ORDER BY word LIMIT 1 OFFSET ?"));
    statement.bind(1, std::int64_t(box));
    statement.bind(2, index);
    std::optional<QString> word;
    if (statement.step())
        word = statement.columnText(0);
    statement.reset();
    return word;
}

void ProgressStore::forget(const QString &word)
{
    m_snapshotStale = true;
    auto &statement = m_db->prepared(QStringLiteral("DELETE FROM progress WHERE word = ?"));
    statement.bind(1, word);
    statement.step();
    statement.reset();
}

std::vector<WordProgress> ProgressStore::entries() const
{
    std::vector<WordProgress> all;
    auto &statement = m_db->prepared(
        QStringLiteral("SELECT word, box, marks, misses FROM progress ORDER BY misses DESC, box, word"));
    while (statement.step())
        all.push_back(
            {statement.columnText(0), int(statement.columnInt(1)), statement.columnInt(2), statement.columnInt(3)});
    statement.reset();
    return all;
}

void ProgressStore::put(const WordProgress &entry)
{
    m_snapshotStale = true;
    auto &statement = m_db->prepared(QStringLiteral(
        "INSERT INTO progress (word, box, marks, misses) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (word) DO UPDATE SET box = excluded.box, marks = excluded.marks, misses = excluded.misses"));
    statement.bind(1, entry.word);
    statement.bind(2, std::int64_t(std::clamp(entry.box, kFirstBox, kLastBox)));
    statement.bind(3, entry.marks);
    statement.bind(4, entry.misses);
    statement.step();
    statement.reset();
}

void ProgressStore::reset()
{
    m_snapshotStale = true;
    // A statement of its own, where exec() would not look at the file first.
    auto &statement = m_db->prepared(QStringLiteral("DELETE FROM progress"));
    statement.step();
    statement.reset();
}

} // namespace vocab::learning
