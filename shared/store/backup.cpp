// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/backup.h"

#include "shared/core/failure.h"
#include "shared/store/internal/file_permissions.h"
#include "shared/store/internal/record_lock.h"
#include "shared/store/internal/table_file_copy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vocab::store {

namespace {

constexpr qsizetype kLabelLength = 40;

QString wordFile(const QString &directory)
{
    return QDir(directory).filePath(QStringLiteral("enru.db"));
}

// A copy holds every word of the base: only the base's owner may read the folder it lies in.
// Every folder made on the way is made so from the start, never open to others for a moment.
void makePrivateFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(path).isDir())
        return;
    makePrivateFolder(QFileInfo(path).absolutePath());
#ifdef Q_OS_WIN
    const bool made = QDir().mkdir(path);
#else
    const bool made = ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
#endif
    if (!made || !QFileInfo(path).isDir())
        throw Failure(QStringLiteral("%1: cannot make the folder").arg(path));
}

QString fileLabel(const QString &name)
{
    QString label = name.left(kLabelLength);
    static const QRegularExpression unsafe(QStringLiteral("[^\\p{L}\\p{N}_.-]"));
    label.replace(unsafe, QStringLiteral("_"));
    return label.isEmpty() || label.startsWith(QLatin1Char('.')) ? QStringLiteral("base") + label : label;
}

QString identityKey(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
}

const QRegularExpression &backupNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[\\p{L}\\p{N}_.-]+-([0-9a-f]{8})-(\\d{8})-\\d{6}\\.db$"));
    return pattern;
}

// The kit's copies of the base KEY in FOLDER, oldest first (the names sort by the time they
// were made), each with its day.
QList<QRegularExpressionMatch> copiesOf(const QDir &folder, const QString &key)
{
    QList<QRegularExpressionMatch> copies;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = backupNamePattern().match(name);
        if (match.hasMatch() && match.captured(1) == key)
            copies << match;
    }
    return copies;
}

} // namespace

void backUpWordTable(const QString &directory, const QString &target)
{
    backUpTableFile(wordFile(directory), target);
}

void backUpTableFile(const QString &file, const QString &target)
{
    if (QFileInfo::exists(target))
        throw Failure(QStringLiteral("%1 already exists").arg(target));
    makePrivateFolder(QFileInfo(target).absolutePath());
    // Written under a name of its own and renamed when whole, so a copy is never half there.
    const QString part = target + QStringLiteral(".part");
    const auto removePart = [&part] {
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
    };
    removePart();
    try {
        copyTableFileInto(file, part);
        keepPermissions(file, part);
    } catch (...) {
        removePart();
        throw;
    }
    if (!QFile::rename(part, target)) {
        removePart();
        throw Failure(QStringLiteral("Cannot write file %1").arg(target));
    }
}

QString rollingBackupFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir(QDir::homePath()).filePath(QStringLiteral(".local/state"));
    const QString kit = QDir(state).filePath(QStringLiteral("vocab"));
    QString folder = QDir(kit).filePath(QStringLiteral("backups"));
    makePrivateFolder(folder);
    // Earlier versions made both open to everyone; they hold nothing but the kit's copies.
    for (const QString &own : {kit, folder}) {
        if (!QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            throw Failure(QStringLiteral("Cannot set the permissions of %1").arg(own));
    }
    return folder;
}

BaseIdentity directoryBaseIdentity(const QString &directory)
{
    const QFileInfo info(directory);
    const QString resolved = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    return {fileLabel(QFileInfo(resolved).fileName()), identityKey(QStringLiteral("directory:") + resolved)};
}

BaseIdentity serverBaseIdentity(const QString &alias)
{
    return {fileLabel(alias), identityKey(QStringLiteral("server:") + alias.toLower())};
}

QString backupFileName(const BaseIdentity &identity, const QDateTime &when)
{
    return QStringLiteral("%1-%2-%3.db")
        .arg(identity.label, identity.key, when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

std::optional<QString> backedUpBaseKey(const QString &file)
{
    const QRegularExpressionMatch match = backupNamePattern().match(QFileInfo(file).fileName());
    return match.hasMatch() ? std::optional<QString>(match.captured(1)) : std::nullopt;
}

std::optional<QString> makeDailyBackup(const QString &directory, const QString &folder, const QDateTime &now, int keep)
{
    const QDir dir(folder);
    const BaseIdentity identity = directoryBaseIdentity(directory);
    // One program at a time makes a base's copy of the day: two editors entering input mode at
    // one moment would both find no copy yet and write the same file, each removing what the
    // other wrote. One that comes while another is at it leaves the copy to that one.
    makePrivateFolder(folder);
    RecordLock copying(dir.filePath(QStringLiteral(".%1.daily").arg(identity.key)));
    if (!copying.tryLock(0))
        return std::nullopt;
    const QString today = now.toString(QStringLiteral("yyyyMMdd"));
    for (const QRegularExpressionMatch &copy : copiesOf(dir, identity.key)) {
        if (copy.captured(2) == today)
            return std::nullopt;
    }
    const QString copy = dir.filePath(backupFileName(identity, now));
    backUpWordTable(directory, copy);
    const QList<QRegularExpressionMatch> copies = copiesOf(dir, identity.key);
    for (qsizetype i = 0; i + keep < copies.size(); ++i)
        QFile::remove(dir.filePath(copies[i].captured(0)));
    return copy;
}

} // namespace vocab::store
