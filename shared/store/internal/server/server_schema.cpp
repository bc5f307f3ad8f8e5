// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_schema.h"

#include "shared/store/collation.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_draw_buckets.h"

#include <functional>

namespace vocab::store::pg {

namespace {

QString sqlText(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The sort key maps a word to a text whose order under the "C" collation (code point order) is
// the kit's order. A character outside Windows-1251 is decomposed (NFD) on its own, and its
// combining marks are dropped; Windows-1251's own characters are kept whole (Й, Ё are not И, Е
// with a mark). Then letters are folded to lower case exactly where the directory base folds
// them: A..Z, А..Я, Ѐ..Џ, and every character outside Windows-1251 that has a case fold. Last, е
// becomes "е\1" and ё becomes "е\2", so ё sorts after every word that goes on from е and before
// ж. The two marks make the mapping prefix-free, so the keys compare as the words' weights do, a
// shorter word first. The indexes hold keys made by this body: a changed body needs the text
// indexes rebuilt (REINDEX) in the same migration.
// A word of ASCII and Windows-1251's Cyrillic alone, nearly every word, takes a short path with
// the same result: translate() scans its whole second text for each character, and the full
// one holds every case fold of Unicode.
QString sortKeyFunction()
{
    QString upper;
    QString lower;
    auto fold = [&](char16_t first, char16_t last, char16_t offset) {
        for (char16_t c = first; c <= last; ++c) {
            upper += QChar(c);
            lower += QChar(char16_t(c + offset));
        }
    };
    fold(u'A', u'Z', 0x20);
    fold(0x0410, 0x042F, 0x20); // А..Я
    fold(0x0400, 0x040F, 0x50); // Ѐ..Џ, Ё among them
    const QString commonUpper = upper;
    const QString commonLower = lower;
    QString common = QStringLiteral("\\x01-\\x7f"); // the short path's characters, for a regular expression
    QString marks;
    QString kept; // Windows-1251 characters that NFD would take apart
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        if (isWindows1251Character(c)) {
            if (character.normalized(QString::NormalizationForm_D) != character)
                kept += character;
            if (c >= 0x0400 && c <= 0x045F)
                common += character;
        } else if (isCombiningMark(c)) {
            marks += character;
        } else if (const char32_t folded = QChar::toCaseFolded(c); folded != c && !(c >= 0x0400 && c <= 0x040F)) {
            upper += character;
            lower += QString::fromUcs4(&folded, 1);
        }
    }
    // translate() drops the characters of its second text that have no counterpart in its third.
    // PL/pgSQL keeps a function's parsed body for the session; an SQL function's body would be
    // planned again for each statement that computes a key, every insert among them.
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION vocab_sort_key(word text) RETURNS text"
               " LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $key$ BEGIN"
               " IF word ~ %4 THEN word := translate(word, %5, %6);"
               " ELSE"
               " IF NOT word IS NFD NORMALIZED THEN"
               " word := coalesce((SELECT string_agg(CASE WHEN strpos(%1, c) > 0 THEN c ELSE normalize(c, NFD) END,"
               " '' ORDER BY n) FROM regexp_split_to_table(word, '') WITH ORDINALITY AS t(c, n)), '');"
               " END IF;"
               " word := translate(word, %2, %3);"
               " END IF;"
               " RETURN replace(replace(word, 'е', 'е' || chr(1)), 'ё', 'е' || chr(2));"
               " END $key$")
        .arg(sqlText(kept), sqlText(upper + marks), sqlText(lower), sqlText(QStringLiteral("^[%1]*$").arg(common)),
             sqlText(commonUpper), sqlText(commonLower));
}

QString textIndex(const char *name, const char *field)
{
    return QStringLiteral("CREATE INDEX %1 ON enru (%2 NULLS FIRST, id)")
        .arg(QLatin1String(name), serverSortKey(QStringLiteral("\"%1\"").arg(QLatin1String(field))));
}

void requireUtf8(const Connection &connection, const QString &what)
{
    if (connection.exec(what, QStringLiteral("SELECT current_setting('server_encoding')")).text(0, 0) != u"UTF8")
        throw Failure(what + QStringLiteral(": the database does not hold its text as UTF-8"));
}

const QString kAddWords = QStringLiteral("Cannot add words to the server's word table");

QVariant blankIfEmpty(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

void inServerTransaction(const Connection &connection, const QString &what, const std::function<void()> &work)
{
    connection.exec(what, QStringLiteral("BEGIN"));
    try {
        work();
        connection.exec(what, QStringLiteral("COMMIT"));
    } catch (...) {
        // The first failure is the one to report; a rollback that fails too adds nothing, and
        // the server drops an open transaction with its connection anyway.
        try {
            connection.exec(what, QStringLiteral("ROLLBACK"));
        } catch (const Failure &) {
        }
        throw;
    }
}

QStringList serverWordIndexStatements()
{
    return {sortKeyFunction(), QStringLiteral("CREATE INDEX numpp ON enru (\"Npp\" NULLS FIRST, id)"),
            textIndex("er", "Eword"), textIndex("re", "Rword"), textIndex("transcr", "Trans")};
}

void makeServerWordTable(const Connection &connection)
{
    const QString what = QStringLiteral("Cannot create the word table on the server");
    requireUtf8(connection, what);
    connection.exec(what,
                    QStringLiteral("CREATE TABLE enru (id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
                                   " \"Npp\" integer, \"Eword\" %1, \"Rword\" %1, \"Trans\" %1)")
                        .arg(QStringLiteral("varchar(%1)").arg(kWordFieldWidth)));
    for (const QString &statement : serverWordIndexStatements())
        connection.exec(what, statement);
    buildServerDrawBuckets(connection);
}

void makeServerOptionTable(const Connection &connection, const std::optional<QString> &flashOption)
{
    const QString what = QStringLiteral("Cannot create the option table on the server");
    connection.exec(what,
                    QStringLiteral("CREATE TABLE blum (id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
                                   " \"Bl\" varchar(1))"));
    if (flashOption)
        connection.exec(what, QStringLiteral("INSERT INTO blum (\"Bl\") VALUES ($1)"), {blankIfEmpty(*flashOption)});
}

ServerWordLoad::ServerWordLoad(const Connection &connection)
    : m_connection(connection)
    , m_buckets(serverDrawBucketsInForce(connection))
{
    if (m_buckets)
        m_held = connection.exec(kAddWords, serverDrawBucketTotal()).integer(0, 0);
}

void ServerWordLoad::add(const std::vector<WordRecord> &records, const std::function<void()> &each)
{
    if (m_buckets && !m_triggersAside && loadOutgrowsTable(m_added + records.size(), m_held)) {
        dropServerDrawTriggers(m_connection);
        m_triggersAside = true;
    }
    for (const WordRecord &record : records) {
        m_connection.exec(kAddWords,
                          QStringLiteral("INSERT INTO enru (\"Npp\", \"Eword\", \"Rword\", \"Trans\")"
                                         " VALUES ($1, $2, $3, $4)"),
                          {record.npp ? QVariant(*record.npp) : QVariant(), blankIfEmpty(record.english),
                           blankIfEmpty(record.russian), blankIfEmpty(record.transcription)});
        if (each)
            each();
    }
    m_added += records.size();
}

void ServerWordLoad::finish()
{
    if (m_triggersAside)
        buildServerDrawBuckets(m_connection);
}

void writeServerWords(const Connection &connection, const std::vector<WordChange> &changes,
                      const std::vector<WordRecord> &additions, const WordProgress &progress)
{
    WordProgressCount tell(progress, changes.size() + additions.size());
    for (const WordChange &change : changes) {
        connection.exec(kAddWords,
                        QStringLiteral("UPDATE enru SET \"Eword\" = $2, \"Rword\" = $3, \"Trans\" = $4 WHERE id = $1"),
                        {QVariant(qint64(change.rowid)), blankIfEmpty(change.english), blankIfEmpty(change.russian),
                         blankIfEmpty(change.transcription)});
        tell();
    }
    ServerWordLoad load(connection);
    load.add(additions, std::ref(tell));
    load.finish();
}

QString serverSortKey(const QString &sqlExpression)
{
    return QStringLiteral("(vocab_sort_key(%1) COLLATE \"C\")").arg(sqlExpression);
}

void createServerWordTable(const Connection &connection)
{
    inServerTransaction(connection, QStringLiteral("Cannot create the word table on the server"),
                        [&] { makeServerWordTable(connection); });
}

void createServerOptionTable(const Connection &connection)
{
    inServerTransaction(connection, QStringLiteral("Cannot create the option table on the server"),
                        [&] { makeServerOptionTable(connection, std::nullopt); });
}

void insertServerWords(const Connection &connection, const std::vector<WordRecord> &records)
{
    inServerTransaction(connection, QStringLiteral("Cannot add words to the server's word table"),
                        [&] { writeServerWords(connection, {}, records, {}); });
}

QString serverIndexOrder(const Connection &connection, const QString &table, const QString &index)
{
    // indoption bit 1 is DESC, bit 2 NULLS FIRST; a key's collation (other than none, 0, or the
    // database's default, 100) is kept in indcollation rather than in its expression.
    const Result result = connection.exec(
        QStringLiteral("Cannot read the index %1 of %2 on the server").arg(index, table),
        QStringLiteral("SELECT string_agg(pg_get_indexdef(i.indexrelid, k, true)"
                       " || CASE WHEN i.indcollation[k - 1] NOT IN (0, 100)"
                       "    THEN ' COLLATE ' || i.indcollation[k - 1]::regcollation::text ELSE '' END"
                       " || CASE WHEN i.indoption[k - 1] & 1 <> 0 THEN ' DESC' ELSE '' END"
                       " || CASE WHEN i.indoption[k - 1] & 2 <> 0 THEN ' NULLS FIRST' ELSE ' NULLS LAST' END,"
                       " ', ' ORDER BY k)"
                       " FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid,"
                       " generate_series(1, i.indnkeyatts) AS k"
                       " WHERE i.indrelid = to_regclass($1) AND lower(c.relname) = lower($2)"),
        {table, index});
    if (result.isNull(0, 0))
        throw Failure(QStringLiteral("Index not found: %1 (in %2 on the server)").arg(index, table));
    return result.text(0, 0);
}

} // namespace vocab::store::pg
