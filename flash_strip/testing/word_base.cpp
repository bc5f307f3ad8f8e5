#include "word_base.h"

#include "store/schema.h"
#include "store/table.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace vocblink::testing {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database openDatabase(const QString &path)
{
    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open(QFile::encodeName(path).constData(), &handle);
    Database database(handle, &sqlite3_close);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(handle);
    return database;
}

// Runs SQL with its one parameter ?1 bound to VALUE (NULL when it has none).
void run(sqlite3 *database, const char *sql, const QVariant &value = {})
{
    sqlite3_stmt *statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    const QByteArray text = value.toString().toUtf8();
    if (value.isValid())
        sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(database);
    sqlite3_finalize(statement);
}

} // namespace

WordBase::WordBase()
    : m_previousCurrent(QDir::currentPath())
{
    vocab::store::createWordTable(directory());
    vocab::store::createOptionTable(directory());
    QFile locator(QDir(directory()).filePath(QStringLiteral("alias.dat")));
    EXPECT_TRUE(locator.open(QIODevice::WriteOnly));
    locator.write(QFile::encodeName(directory()) + "\r\n");
    locator.close();
    QDir::setCurrent(directory());
}

WordBase::~WordBase()
{
    QDir::setCurrent(m_previousCurrent);
}

void WordBase::addWord(const QString &eword, const QString &rword)
{
    vocab::store::Table table(QStringLiteral("Words"));
    table.setDatabaseName(directory());
    table.setTableName(QStringLiteral("enru.db"));
    table.open();
    table.append();
    table.setFieldText(QStringLiteral("Npp"), QString::number(++m_words));
    table.setFieldText(QStringLiteral("Eword"), eword);
    table.setFieldText(QStringLiteral("Rword"), rword);
    table.post();
    table.close();
}

QString WordBase::optionTablePath() const
{
    return QDir(directory()).filePath(QStringLiteral("blum.db"));
}

void WordBase::setOptionRecords(const std::vector<QVariant> &values)
{
    const Database database = openDatabase(optionTablePath());
    run(database.get(), "DELETE FROM blum");
    for (const QVariant &value : values)
        run(database.get(), "INSERT INTO blum (Bl) VALUES (?1)", value);
}

std::vector<QVariant> WordBase::optionRecords() const
{
    const Database database = openDatabase(optionTablePath());
    sqlite3_stmt *statement = nullptr;
    std::vector<QVariant> values;
    if (sqlite3_prepare_v2(database.get(), "SELECT Bl FROM blum ORDER BY rowid", -1, &statement,
                           nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(database.get());
        return values;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        values.push_back(text ? QVariant(QString::fromUtf8(text)) : QVariant());
    }
    sqlite3_finalize(statement);
    return values;
}

void WordBase::removeOptionTable()
{
    EXPECT_TRUE(QFile::remove(optionTablePath()));
}

} // namespace vocblink::testing
