// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/word_base.h"

#include "shared/store/table.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <stdexcept>

namespace vocab::store::testing {

namespace {

// Opens TABLE on the word table of DIRECTORY, as a second program would.
void openOn(Table &table, const QString &directory)
{
    table.setDatabaseName(directory);
    table.setTableName(QStringLiteral("enru.db"));
    table.open();
}

} // namespace

WordBase::WordBase(const std::vector<WordRecord> &records)
{
    // Both tables are made before the early return, so a base without records is still a complete
    // one.
    createWordTable(m_dir.path());
    createOptionTable(m_dir.path());
    if (records.empty())
        return;
    insertWords(m_dir.path(), records);
    // Numbering goes on after the highest number given: 3 and 7 make the next one 8. A record
    // without a number counts as 0, and the sum is done in 64 bits, so the largest Npp does not
    // overflow.
    for (const WordRecord &record : records)
        m_nextNumber = std::max(m_nextNumber, std::int64_t(record.npp.value_or(0)) + 1);
}

std::vector<WordRecord> WordBase::numbered(int count)
{
    std::vector<WordRecord> records;
    for (int i = 1; i <= count; ++i)
        records.push_back({i, englishWord(i), russianWord(i), QStringLiteral("[w%1]").arg(i)});
    return records;
}

QString WordBase::englishWord(int number)
{
    return QStringLiteral("word%1").arg(number);
}

QString WordBase::russianWord(int number)
{
    return QStringLiteral("слово%1").arg(number);
}

QString WordBase::wordFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("enru.db"));
}

QString WordBase::optionFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("blum.db"));
}

void WordBase::add(const std::optional<QString> &eword, const std::optional<QString> &rword)
{
    Table table(QStringLiteral("Writer"));
    openOn(table, directory());
    table.append();
    // The number is used up before post(), so a failed post leaves a gap rather than a number
    // given twice.
    table.setFieldText(QStringLiteral("Npp"), QString::number(m_nextNumber++));
    if (eword)
        table.setFieldText(QStringLiteral("Eword"), *eword);
    if (rword)
        table.setFieldText(QStringLiteral("Rword"), *rword);
    table.post();
}

void WordBase::addNumbered(int count)
{
    // Both words are made before add() moves m_nextNumber on, so they match the number the record
    // gets: after three numbered records comes "word4".
    for (int i = 0; i < count; ++i)
        add(englishWord(int(m_nextNumber)), russianWord(int(m_nextNumber)));
}

// The numbering is not reset: after records 1 to 3 are removed, the next one added is 4.
void WordBase::removeAll()
{
    Table table(QStringLiteral("Writer"));
    openOn(table, directory());
    while (!table.isEmpty())
        table.remove();
}

void backdate(const QString &path)
{
    // ReadWrite does not truncate, so the contents stay as they are while the open file's time is
    // set.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
        throw std::runtime_error("cannot date the file back");
}

void putFileAt(const QString &source, const QString &destination, bool rename)
{
    const QStringList arguments{source, destination};
    // Within one file system mv puts another file at the path, and a program that has the old one
    // open keeps the old one; cp writes into the existing file, so that program sees its contents
    // change.
    if (QProcess::execute(rename ? QStringLiteral("mv") : QStringLiteral("cp"), arguments) != 0)
        throw std::runtime_error("cannot put the file in place");
}

} // namespace vocab::store::testing
