// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/testing/flash_base.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace vocab::vocblink::testing {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database openDatabase(const QString &path)
{
    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    Database database(handle, &sqlite3_close);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(handle);
    return database;
}

// Runs SQL with its parameter ?1 bound to VALUE, NULL when VALUE has none.
void run(sqlite3 *database, const char *sql, const std::optional<QString> &value = {})
{
    sqlite3_stmt *statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    const QByteArray text = value.value_or(QString()).toUtf8();
    if (value)
        sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(database);
    sqlite3_finalize(statement);
}

} // namespace

FlashBase::FlashBase(const std::vector<vocab::store::WordRecord> &words)
    : m_base(words)
{
    m_program.writeLocator(directory());
}

void FlashBase::setOptionRecords(const OptionRecords &values)
{
    const Database database = openDatabase(m_base.optionFile());
    run(database.get(), "DELETE FROM blum");
    for (const std::optional<QString> &value : values)
        run(database.get(), "INSERT INTO blum (Bl) VALUES (?1)", value);
}

OptionRecords FlashBase::optionRecords() const
{
    const Database database = openDatabase(m_base.optionFile());
    OptionRecords values;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), "SELECT Bl FROM blum ORDER BY rowid", -1, &statement, nullptr)
        != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(database.get());
        return values;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        values.push_back(text ? std::optional(QString::fromUtf8(text)) : std::nullopt);
    }
    sqlite3_finalize(statement);
    return values;
}

void FlashBase::removeOptionTable()
{
    EXPECT_TRUE(QFile::remove(m_base.optionFile()));
}

} // namespace vocab::vocblink::testing
