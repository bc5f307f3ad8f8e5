// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/kit/testing/installed_data.h"

#include "shared/store/table.h"
#include "shared/test_support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace vocab::kit::testing {

InstalledData::InstalledData()
    : m_temporary(std::make_unique<QTemporaryDir>())
    , m_path(m_temporary->path())
{
    write();
}

InstalledData::InstalledData(const QString &directory)
    : m_path(directory)
{
    QDir().mkpath(directory);
    write();
}

void InstalledData::write() const
{
    using vocab::test_support::writeFile;
    const QDir dir(m_path);
    writeFile(dir.filePath(QStringLiteral("read.me")), readMe());
    writeFile(dir.filePath(QStringLiteral("words.tsv")), wordLines());
    dir.mkdir(QStringLiteral("shapes"));
    for (int number = 0; number < 32; ++number)
        writeFile(dir.filePath(QStringLiteral("shapes/%1.jpg").arg(number)), "picture " + QByteArray::number(number));
}

QByteArray InstalledData::wordLines()
{
    return "1\tcat\tкошка\tkæt\n2\tdog\tсобака\tdɒg\n3\tfish\tрыба\t\n";
}

QByteArray InstalledData::readMe()
{
    return "Help text\r\n";
}

void InstalledData::removeWordList() const
{
    QFile::remove(QDir(m_path).filePath(QStringLiteral("words.tsv")));
}

QByteArray baseLines(const QString &base)
{
    if (!QFileInfo::exists(QDir(base).filePath(QStringLiteral("enru.db"))))
        return {};
    vocab::store::Table table(QStringLiteral("Reader"));
    // An absolute path always reads as a directory path, never as an alias.
    table.setDatabaseName(QDir(base).absolutePath());
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.setReadOnly(true);
    table.open();
    QByteArray lines;
    for (table.first(); !table.eof(); table.next()) {
        QStringList fields;
        for (const char *name : {"Npp", "Eword", "Rword", "Trans"})
            fields << table.fieldValue(QLatin1String(name)).toString(); // blank: empty
        lines += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    return lines;
}

} // namespace vocab::kit::testing
