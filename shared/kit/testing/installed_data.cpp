#include "shared/kit/testing/installed_data.h"

#include "tools/voctool/word_export.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace vocab::kit::testing {

InstalledData::InstalledData()
    : m_temporary(std::make_unique<QTemporaryDir>()), m_path(m_temporary->path())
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
    const QDir dir(m_path);
    writeFile(dir.filePath(QStringLiteral("read.me")), readMe());
    writeFile(dir.filePath(QStringLiteral("words.tsv")), exportedWords());
    dir.mkdir(QStringLiteral("shapes"));
    for (int number = 0; number < 32; ++number)
        writeFile(dir.filePath(QStringLiteral("shapes/%1.jpg").arg(number)), "picture " + QByteArray::number(number));
}

QByteArray InstalledData::exportedWords()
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

QByteArray exportedBase(const QString &base)
{
    if (!QFileInfo::exists(QDir(base).filePath(QStringLiteral("enru.db"))))
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    vocab::voctool::exportWords(base, buffer);
    return buffer.data();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        FAIL() << "cannot write " << path.toStdString();
}

} // namespace vocab::kit::testing
