#include "shared/store/testing/word_base.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace vocab::store::testing {

WordBase::WordBase(const std::vector<WordRecord> &records)
{
    createWordTable(m_dir.path());
    createOptionTable(m_dir.path());
    if (!records.empty())
        insertWords(m_dir.path(), records);
}

std::vector<WordRecord> WordBase::numbered(int count)
{
    std::vector<WordRecord> records;
    for (int i = 1; i <= count; ++i)
        records.push_back({i, QStringLiteral("word%1").arg(i), QStringLiteral("слово%1").arg(i),
                           QStringLiteral("[w%1]").arg(i)});
    return records;
}

QString WordBase::wordFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("enru.db"));
}

QString WordBase::optionFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("blum.db"));
}

void backdate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
        throw std::runtime_error("cannot date the file back");
}

void putFileAt(const QString &source, const QString &destination, bool rename)
{
    const QStringList arguments{source, destination};
    if (QProcess::execute(rename ? QStringLiteral("mv") : QStringLiteral("cp"), arguments) != 0)
        throw std::runtime_error("cannot put the file in place");
}

} // namespace vocab::store::testing
