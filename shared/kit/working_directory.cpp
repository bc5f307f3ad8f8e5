// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/kit/working_directory.h"

#include "shared/core/failure.h"
#include "shared/store/schema.h"
#include "shared/word_list/word_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

namespace vocab::kit {
namespace {

constexpr int kPictureCount = 32;

// The base a working directory holds itself, named relative to it so the directory can be moved
// and its path need not fit the locator's code page. "\" is a folder separator for the store on
// every system, "/" is not one on Windows.
const QString kOwnBaseName = QStringLiteral("base");
const QString kOwnBaseLocator = QStringLiteral(".\\base");

void makeDirectory(const QString &path)
{
    if (!QDir().mkpath(path))
        throw Failure(QStringLiteral("%1: cannot make the directory").arg(path));
}

void copyIfMissing(const QString &source, const QString &target)
{
    if (QFileInfo::exists(target))
        return;
    if (!QFile::copy(source, target))
        throw Failure(QStringLiteral("Cannot copy %1 to %2").arg(source, target));
}

void copyPictures(const QString &data, const QString &directory)
{
    const QDir from(QDir(data).filePath(QStringLiteral("shapes")));
    const QDir to(QDir(directory).filePath(QStringLiteral("shapes")));
    makeDirectory(to.path());
    for (int number = 0; number < kPictureCount; ++number) {
        const QString name = QStringLiteral("%1.jpg").arg(number);
        copyIfMissing(from.filePath(name), to.filePath(name));
    }
}

std::vector<store::WordRecord> readWordList(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open file %1: %2").arg(fileName, file.errorString()));
    try {
        return words::parseWordList(file).records;
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: %2").arg(fileName, failure.message()));
    }
}

// A word table missing from BASE is made and filled from WORDS, all of it or none; a missing
// option table is made empty (the flash off).
void makeSampleBase(const QString &base, const QString &words)
{
    makeDirectory(base);
    const QString wordTable = QDir(base).filePath(QStringLiteral("enru.db"));
    if (!QFileInfo::exists(wordTable)) {
        const std::vector<store::WordRecord> records = readWordList(words);
        store::createWordTable(base);
        try {
            store::insertWords(base, records);
        } catch (...) {
            QFile::remove(wordTable);
            throw;
        }
    }
    if (!QFileInfo::exists(QDir(base).filePath(QStringLiteral("blum.db"))))
        store::createOptionTable(base);
}

void requireWordTable(const QString &base)
{
    if (!QFileInfo(QDir(base).filePath(QStringLiteral("enru.db"))).isFile())
        throw Failure(QStringLiteral("%1: no word table enru.db here").arg(base));
}

// Writes the locator file as the programs read it, one line of Windows-1251 text; a file that
// appeared meanwhile is left alone.
void writeLocator(const QString &fileName, const QString &databaseName)
{
    QStringEncoder windows1251("windows-1251");
    const QByteArray bytes = windows1251.encode(databaseName + QStringLiteral("\r\n"));
    if (windows1251.hasError())
        throw Failure(
            QStringLiteral("%1 cannot be written in Windows-1251, the code page of alias.dat").arg(databaseName));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(fileName, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.remove();
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(fileName, reason));
    }
}

} // namespace

QString installedDataDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vocab"));
}

void layOutWorkingDirectory(const QString &directory, const QString &data, const QString &base)
{
    const QDir dir(directory);
    const QString locator = dir.filePath(QStringLiteral("alias.dat"));
    if (!base.isEmpty()) {
        requireWordTable(base);
        if (QFileInfo::exists(locator))
            throw Failure(QStringLiteral("%1 exists and names a word base already: remove it first to name %2")
                              .arg(locator, base));
    }
    makeDirectory(directory);
    copyIfMissing(QDir(data).filePath(QStringLiteral("read.me")), dir.filePath(QStringLiteral("read.me")));
    copyPictures(data, directory);
    if (QFileInfo::exists(locator))
        return;
    if (!base.isEmpty()) {
        writeLocator(locator, QDir(base).absolutePath());
        return;
    }
    makeSampleBase(dir.filePath(kOwnBaseName), QDir(data).filePath(QStringLiteral("words.tsv")));
    writeLocator(locator, kOwnBaseLocator);
}

} // namespace vocab::kit
