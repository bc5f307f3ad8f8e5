#include "store/testing/word_base.h"

#include <QDir>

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

} // namespace vocab::store::testing
