// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/any_base.h"

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/testing/behind_the_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace vocab::store::testing {

namespace {

// The alias file of this test process, made at the first server base.
QString aliasFile()
{
    // Static, so the directory stays until the process ends and is then removed with the alias
    // file in it. It has to come before the path below, whose initializer reads it.
    static QTemporaryDir dir;
    static const QString file = [] {
        QString path = QDir(dir.path()).filePath(QStringLiteral("aliases.ini"));
        // Runs once, inside the initializer of the static, so the variable is set before the first
        // alias is written or its name given out.
        qputenv("VOCAB_ALIASES", path.toUtf8());
        return path;
    }();
    return file;
}

} // namespace

QString defineAlias(const QString &value)
{
    // Counts through the whole process, so names run classroom1, classroom2 and so on and no
    // earlier alias gets a new value.
    static int made = 0;
    QString name = QStringLiteral("classroom%1").arg(++made);
    QSettings aliases(aliasFile(), QSettings::IniFormat);
    aliases.setValue(QStringLiteral("aliases/") + name, value);
    aliases.sync();
    return name;
}

void defineReadingAlias(const QString &name, const QString &value)
{
    // The caller picks the name here, so a second call with the same name replaces the value.
    QSettings aliases(aliasFile(), QSettings::IniFormat);
    aliases.setValue(QStringLiteral("reading/") + name, value);
    aliases.sync();
}

std::string baseKindName(const ::testing::TestParamInfo<BaseKind> &info)
{
    return info.param == BaseKind::Directory ? "Directory" : "Server";
}

AnyBase::AnyBase(BaseKind kind, const std::vector<WordRecord> &records)
    : m_kind(kind)
{
    // Exactly one of m_directory and m_server is filled, and the other methods tell the two kinds
    // apart by that.
    if (kind == BaseKind::Directory) {
        m_directory.emplace(records);
        m_name = m_directory->directory();
        return;
    }
    // The order matters: connectionString() reads m_server, and add() needs the word table to
    // exist.
    m_server.emplace();
    const pg::Connection connection(connectionString());
    pg::createServerWordTable(connection);
    pg::createServerOptionTable(connection);
    add(records);
    m_name = defineAlias(uri());
}

AnyBase::~AnyBase() = default;

QString AnyBase::connectionString() const
{
    return m_server->connectionString();
}

QString AnyBase::uri() const
{
    return m_server->uri();
}

void AnyBase::add(const std::vector<WordRecord> &records) const
{
    // With no records, a server base is spared a connection opened for nothing.
    if (records.empty())
        return;
    if (m_directory)
        insertWords(m_directory->directory(), records);
    else
        pg::insertServerWords(pg::Connection(connectionString()), records);
}

void AnyBase::runAsOtherProgram(const QString &statement) const
{
    if (m_directory)
        runOnTableFile(wordFile(), statement);
    else
        runOnServer(connectionString(), statement);
}

void AnyBaseTest::SetUp()
{
    if (GetParam() == BaseKind::Server) {
        // GTEST_SKIP returns from SetUp and the test body does not run, so a server test never
        // reaches makeBase without a server.
        if (const auto reason = testServerSkipReason())
            GTEST_SKIP() << reason->toStdString();
    }
}

std::unique_ptr<AnyBase> AnyBaseTest::makeBase(const std::vector<WordRecord> &records) const
{
    return std::make_unique<AnyBase>(GetParam(), records);
}

} // namespace vocab::store::testing
