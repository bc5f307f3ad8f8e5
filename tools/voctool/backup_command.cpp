// voctool backup DIR [FILE] and voctool restore DIR FILE: copies of the word table, safe while
// the programs run.

#include "tools/voctool/base_check.h"
#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"

#include "shared/core/failure.h"
#include "shared/core/regular_file.h"
#include "shared/store/backup.h"
#include "shared/store/database_name.h"
#include "shared/store/schema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace {

const vocab::voctool::Argument kDirectory{QStringLiteral("DIR"), QStringLiteral("The directory of the word base.")};

// A server base's words as they stand, into a table file made beside them in a scratch folder,
// which is then copied to TARGET as a directory base's table is.
void backUpServerBase(const QString &alias, const QString &target)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw vocab::Failure(QStringLiteral("cannot make a temporary folder: %1").arg(scratch.errorString()));
    vocab::store::createWordTable(scratch.path());
    vocab::store::insertWords(scratch.path(), vocab::store::serverBaseWords(alias));
    vocab::store::backUpWordTable(scratch.path(), target);
}

int backUp(const QStringList &args, const QCommandLineParser &)
{
    const bool onServer = vocab::store::isServerDatabase(args[0]);
    vocab::voctool::requireWordBase(args[0]);
    const QString target = args.size() > 1
        ? args[1]
        : QDir(vocab::store::rollingBackupFolder())
              .filePath(QDateTime::currentDateTime().toString(QStringLiteral("'enru-'yyyyMMdd-HHmmss'.db'")));
    if (onServer)
        backUpServerBase(args[0], target);
    else
        vocab::store::backUpWordTable(args[0], target);
    vocab::voctool::out() << QStringLiteral("backed up %1 to %2\n").arg(args[0], target);
    return vocab::voctool::kDone;
}

// What to do when the scratch folder has no room: it is the system's temporary folder, which the
// user may not think of as the disk restore writes to.
QString noRoom(const QString &source, const QString &scratch, const QString &why)
{
    return QStringLiteral("Cannot copy %1 into the temporary folder %2 to check it: %3. Free some space there, or set "
                          "TMPDIR to a folder on a disk with room; nothing was restored")
        .arg(source, scratch, why);
}

// SOURCE copied to TARGET in the scratch folder, where it is checked before anything is replaced.
// SOURCE must be a regular file: a named pipe that nobody writes would keep the copy waiting.
void copyForCheck(const QString &source, const QString &target)
{
    QFile in;
    if (!vocab::openRegularFile(in, source))
        throw vocab::Failure(QStringLiteral("Cannot open file %1").arg(source));
    const QString scratch = QFileInfo(target).absolutePath();
    const qint64 room = QStorageInfo(scratch).bytesAvailable();
    if (room >= 0 && room < in.size())
        throw vocab::Failure(noRoom(source, scratch, QStringLiteral("the disk is full (%1 bytes free, %2 needed)")
                                                         .arg(room)
                                                         .arg(in.size())));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw vocab::Failure(noRoom(source, scratch, out.errorString()));
    constexpr qint64 kChunk = 1024 * 1024;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (in.error() != QFileDevice::NoError)
            throw vocab::Failure(QStringLiteral("Cannot read file %1: %2").arg(source, in.errorString()));
        if (out.write(chunk) != chunk.size())
            throw vocab::Failure(noRoom(source, scratch, out.errorString()));
    }
    if (!out.flush())
        throw vocab::Failure(noRoom(source, scratch, out.errorString()));
}

int restore(const QStringList &args, const QCommandLineParser &)
{
    vocab::voctool::requireWordTable(args[0]);
    // The copy is checked as a base of its own before it replaces anything.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw vocab::Failure(QStringLiteral("cannot make a temporary folder: %1").arg(scratch.errorString()));
    copyForCheck(args[1], QDir(scratch.path()).filePath(QStringLiteral("enru.db")));
    QStringList problems = vocab::voctool::checkWordBase(scratch.path()).filter(QStringLiteral("enru.db"));
    if (!problems.isEmpty())
        throw vocab::Failure(QStringLiteral("%1 is not a sound word table (%2): nothing was restored")
                                 .arg(args[1], problems.join(QStringLiteral("; "))));
    vocab::store::restoreWordTable(args[1], args[0]);
    vocab::voctool::out() << QStringLiteral("restored %1 from %2\n").arg(args[0], args[1]);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration backupRegistration{{
    QStringLiteral("backup"),
    QStringLiteral("Copies the word table enru.db of DIR to FILE with SQLite's online backup, safe while the "
                   "programs run and write; for an alias of a server database, its word table as it stands, "
                   "into a table file FILE. Without FILE the copy goes to the folder of the rolling copies "
                   "($XDG_STATE_HOME/vocab/backups)."),
    {kDirectory, {QStringLiteral("FILE"), QStringLiteral("The copy to make (it must not exist)."), true}},
    {},
    backUp,
}};

const vocab::voctool::CommandRegistration restoreRegistration{{
    QStringLiteral("restore"),
    QStringLiteral("Replaces the word table enru.db of DIR with the copy FILE (made by voctool backup or the "
                   "editor's rolling copy), after checking it."),
    {kDirectory, {QStringLiteral("FILE"), QStringLiteral("The copy to restore.")}},
    {},
    restore,
}};

} // namespace
