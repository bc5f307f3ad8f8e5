// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/run_directory.h"

#include "shared/core/failure.h"

#include <QDir>
#include <QFile>

namespace vocab::bench {
namespace {

void copyFile(const QString &from, const QString &to)
{
    if (!QFile::copy(from, to))
        throw Failure(QStringLiteral("Cannot copy %1 to %2").arg(from, to));
}

// Copies every file of the directory FROM into the new directory TO.
void copyFiles(const QDir &from, const QDir &to)
{
    if (!QDir().mkpath(to.path()))
        throw Failure(QStringLiteral("Cannot make the directory %1").arg(to.path()));
    for (const QString &name : from.entryList(QDir::Files))
        copyFile(from.filePath(name), to.filePath(name));
}

} // namespace

RunDirectory::RunDirectory(const QString &base, Base use)
{
    if (!m_dir.isValid())
        throw Failure(QStringLiteral("Cannot make a temporary directory"));
    const QDir run(m_dir.path());
    QString database = QDir(base).absolutePath();
    if (use == Base::Copied) {
        database = run.filePath(QStringLiteral("words"));
        copyFiles(QDir(base), QDir(database));
    }
    QFile alias(run.filePath(QStringLiteral("alias.dat")));
    if (!alias.open(QIODevice::WriteOnly) || alias.write(database.toLocal8Bit() + "\r\n") < 0)
        throw Failure(QStringLiteral("Cannot write %1").arg(alias.fileName()));
    copyFile(QStringLiteral(VOCAB_DEMO_READ_ME), run.filePath(QStringLiteral("read.me")));
    copyFiles(QDir(QStringLiteral(VOCAB_DEMO_SHAPES)), QDir(run.filePath(QStringLiteral("shapes"))));
}

} // namespace vocab::bench
