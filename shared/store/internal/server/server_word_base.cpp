// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_word_base.h"

#include "shared/core/failure.h"
#include "shared/store/backup.h"
#include "shared/store/internal/server/server_draw_buckets.h"
#include "shared/store/internal/server/server_record_lock.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/internal/server/server_session.h"
#include "shared/store/internal/table_file_copy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vocab::store::pg {

namespace {

const QString kReadWords = QStringLiteral("Cannot read the word table on the server");

// A folder for the table files a server base is copied through, gone with the object.
class Scratch {
public:
    Scratch()
    {
        if (!m_dir.isValid())
            throw Failure(QStringLiteral("cannot make a temporary folder: %1").arg(m_dir.errorString()));
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Opens TABLE of the base NAME in the order INDEX as the programs do, and names what is missing.
// The base opens its own table: the programs' Table would reach it through the chooser again.
void checkTable(const QString &name, const QString &table, const QStringList &fields, const QString &index,
                QStringList &problems)
{
    std::unique_ptr<TableSource> open;
    try {
        open = openServerTable(*connectedServer(name), table, true);
        open->order(index)->count();
    } catch (const Failure &failure) {
        problems << failure.message();
        return;
    }
    for (const QString &field : fields) {
        if (open->fieldIndex(field) < 0)
            problems << QStringLiteral("%1 on %2 has no field %3").arg(table, name, field);
    }
}

class ServerWordBase : public WordBase {
public:
    explicit ServerWordBase(const QString &alias)
        : WordBase(alias)
    {
    }

    QString databaseName() const override { return name(); }

    void requireWordTable() const override
    {
        if (link().exec(kReadWords, QStringLiteral("SELECT to_regclass('enru') IS NULL")).boolean(0, 0))
            throw Failure(QStringLiteral("%1: no word table enru in this server database (voctool create makes one)")
                              .arg(name()));
    }

    QString create() override
    {
        createWhole({});
        return QStringLiteral("an empty word base in the server database %1").arg(name());
    }

    void createWhole(const WholeBase &base) override
    {
        const Connection &connection = link();
        inServerTransaction(connection, QStringLiteral("Cannot create the word base on the server"), [&] {
            makeServerWordTable(connection);
            makeServerOptionTable(connection, base.flashOption);
            writeServerWords(connection, {}, base.words, {});
        });
    }

    void changeWords(const std::vector<WordChange> &changes, const std::vector<WordRecord> &additions,
                     const WordProgress &progress) override
    {
        const Connection &connection = link();
        inServerTransaction(connection, QStringLiteral("Cannot write the server's word table"), [&] {
            // A change made here under an editor's pending one would be lost to it, or it to ours;
            // additions touch no record an editor holds.
            if (!changes.empty())
                keepEditorsOff(connection);
            writeServerWords(connection, changes, additions, progress);
        });
    }

    std::size_t loadWords(const WordFeed &feed, const WordProgress &progress) override
    {
        // Sent a batch at a time, so that what the load holds is one batch, whatever the list.
        constexpr std::size_t kBatch = 4096;
        const Connection &connection = link();
        std::size_t loaded = 0;
        inServerTransaction(connection, QStringLiteral("Cannot write the server's word table"), [&] {
            ServerWordLoad load(connection);
            std::vector<WordRecord> batch;
            const auto send = [&] {
                load.add(batch);
                loaded += batch.size();
                batch.clear();
                if (progress)
                    progress(loaded, 0);
            };
            while (std::optional<WordRecord> record = feed()) {
                batch.push_back(std::move(*record));
                if (batch.size() == kBatch)
                    send();
            }
            send();
            load.finish();
        });
        if (progress)
            progress(loaded, loaded);
        return loaded;
    }

    std::optional<std::int32_t> highestNumber() const override
    {
        const Result highest = link().exec(kReadWords, QStringLiteral("SELECT max(\"Npp\") FROM enru"));
        return highest.isNull(0, 0) ? std::nullopt : std::optional<std::int32_t>(std::int32_t(highest.integer(0, 0)));
    }

    std::vector<StoredWord> words() const override { return wordsThrough(link()); }

    void readWords(const WordBytesSink &take) const override
    {
        // A cursor's rows come as they stood when it was opened, a batch at a time.
        const Connection &connection = link();
        inServerTransaction(connection, kReadWords, [&] {
            connection.exec(kReadWords,
                            QStringLiteral("DECLARE words NO SCROLL CURSOR FOR SELECT \"Npp\", \"Eword\","
                                           " \"Rword\", \"Trans\" FROM enru ORDER BY \"Npp\" NULLS FIRST, id"));
            for (;;) {
                const Result rows = connection.exec(kReadWords, QStringLiteral("FETCH 4096 FROM words"));
                for (int r = 0; r < rows.rowCount(); ++r) {
                    const QByteArray texts[] = {rows.text(r, 1).toUtf8(), rows.text(r, 2).toUtf8(),
                                                rows.text(r, 3).toUtf8()};
                    take({rows.isNull(r, 0) ? std::nullopt
                                            : std::optional<std::int32_t>(std::int32_t(rows.integer(r, 0))),
                          texts[0], texts[1], texts[2]});
                }
                if (rows.rowCount() == 0)
                    break;
            }
        });
    }

    void backUp(const QString &target) const override { backUpThrough(link(), target); }

    std::optional<QString> restore(const QString &source) override
    {
        requireWordTable();
        const Scratch scratch;
        copySoundWordTable(source, scratch.path());
        const std::vector<WordRecord> copied = records(storedWords(scratch.path()));
        const Connection &connection = link();
        const QString what = QStringLiteral("Cannot restore the word table on the server");
        inServerTransaction(connection, what, [&] {
            keepEditorsOff(connection);
            // Readers see the old records or the restored ones, never a mix; writers wait.
            connection.exec(what, QStringLiteral("LOCK TABLE enru IN EXCLUSIVE MODE"));
            connection.exec(what, QStringLiteral("DELETE FROM enru"));
            writeServerWords(connection, {}, copied, {});
        });
        return std::nullopt;
    }

    BaseIdentity identity() const override { return serverBaseIdentity(name()); }

    // A server database is kept by its server's own backups, which its administrator runs.
    std::optional<QString> keepDailyCopy(const QDateTime &) const override { return std::nullopt; }

    QStringList check() const override
    {
        QStringList problems = wordTableProblems();
        checkTable(name(), QStringLiteral("blum.db"), {QStringLiteral("Bl")}, QString(), problems);
        problems.removeDuplicates();
        return problems;
    }

    // The copy before the repair goes to the rolling copies' folder: a server base has no
    // folder of its own to keep it beside.
    RepairOutcome repair() override
    {
        requireWordTable();
        refuseUnmendable(wordTableProblems(), QStringLiteral("enru on %1").arg(name()));
        const QString copy =
            QDir(rollingBackupFolder()).filePath(beforeRepairName(name(), QDateTime::currentDateTime()));
        const Connection &connection = link();
        const QString what = QStringLiteral("Cannot rebuild the indexes of the word table on the server");
        inServerTransaction(connection, what, [&] {
            // Refused before the copy is made, and the copy holds what is repaired.
            keepEditorsOff(connection);
            backUpThrough(connection, copy);
            connection.exec(what, QStringLiteral("DROP INDEX IF EXISTS numpp, er, re, transcr"));
            for (const QString &statement : serverWordIndexStatements())
                connection.exec(what, statement);
            connection.exec(what, QStringLiteral("REINDEX TABLE enru"));
            buildServerDrawBuckets(connection);
        });
        return {copy, {}};
    }

private:
    const Connection &link() const
    {
        m_connection = connectedServer(name())->connection();
        return m_connection->link;
    }

    // Refuses while an editor holds a record lock, and keeps new ones off for the transaction.
    void keepEditorsOff(const Connection &connection) const
    {
        keepRecordLocksOff(connection, QStringLiteral("enru"), QStringLiteral("enru on %1").arg(name()));
    }

    static std::vector<StoredWord> wordsThrough(const Connection &connection)
    {
        const Result rows = connection.exec(
            kReadWords,
            QStringLiteral(
                "SELECT id, \"Npp\", \"Eword\", \"Rword\", \"Trans\" FROM enru ORDER BY \"Npp\" NULLS FIRST, id"));
        std::vector<StoredWord> words;
        words.reserve(size_t(rows.rowCount()));
        for (int r = 0; r < rows.rowCount(); ++r) {
            const std::optional<std::int32_t> npp = rows.isNull(r, 1)
                ? std::nullopt
                : std::optional<std::int32_t>(std::int32_t(rows.integer(r, 1)));
            words.push_back({rows.integer(r, 0), {npp, rows.text(r, 2), rows.text(r, 3), rows.text(r, 4)}});
        }
        return words;
    }

    // Its words as they stand, into a table file made in a scratch folder, which is then copied
    // to TARGET as a directory base's table is.
    static void backUpThrough(const Connection &connection, const QString &target)
    {
        const Scratch scratch;
        createWordTable(scratch.path());
        // A server base has no table file whose permission bits a copy could keep: the copy is
        // for the user who made it alone, whatever the umask.
        const QString table = QDir(scratch.path()).filePath(QStringLiteral("enru.db"));
        if (!QFile::setPermissions(table, QFile::ReadOwner | QFile::WriteOwner))
            throw Failure(QStringLiteral("Cannot set the permissions of %1").arg(table));
        vocab::store::insertWords(scratch.path(), records(wordsThrough(connection)));
        backUpWordTable(scratch.path(), target);
    }

    QStringList wordTableProblems() const
    {
        QStringList problems;
        const QStringList fields{QStringLiteral("Npp"), QStringLiteral("Eword"), QStringLiteral("Rword"),
                                 QStringLiteral("Trans")};
        for (const char *index : {"numpp", "er", "re", "transcr"})
            checkTable(name(), QStringLiteral("enru.db"), fields, QLatin1String(index), problems);
        if (problems.isEmpty()) {
            for (const QString &problem : serverDrawBucketProblems(link()))
                problems << QStringLiteral("enru on %1: %2").arg(name(), problem);
        }
        problems.removeDuplicates();
        return problems;
    }

    static std::vector<WordRecord> records(const std::vector<StoredWord> &stored)
    {
        std::vector<WordRecord> plain;
        plain.reserve(stored.size());
        for (const StoredWord &word : stored)
            plain.push_back(word.record);
        return plain;
    }

    // Held while a statement runs, so a connection replaced meanwhile outlives its use here.
    mutable std::shared_ptr<ServerConnection> m_connection;
};

} // namespace

std::unique_ptr<WordBase> openServerBase(const QString &alias)
{
    return std::make_unique<ServerWordBase>(alias);
}

} // namespace vocab::store::pg
