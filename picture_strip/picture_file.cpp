#include "picture_file.h"

#include "jpeg_picture.h"

#include "core/failure.h"

#include <QDir>
#include <QFile>

#include <optional>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#endif

namespace vocstrip {
namespace {

// The whole of FILENAME, opened so that nobody writes it meanwhile (the way the locator file is
// read): a deny-write share mode on Windows, an OFD read lock elsewhere, which fails while a
// writer holds a write lock and goes away with the file.
std::optional<QByteArray> readDenyingWriters(const QString &fileName)
{
    QFile file;
#ifdef Q_OS_WIN
    int fd = -1;
    if (_wsopen_s(&fd, reinterpret_cast<const wchar_t *>(fileName.utf16()), _O_RDONLY | _O_BINARY,
                  _SH_DENYWR, _S_IREAD) != 0)
        return std::nullopt;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return std::nullopt;
    }
#else
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(file.handle(), F_OFD_SETLK, &lock) != 0)
        return std::nullopt;
#endif
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

} // namespace

QString pictureFileName(quint32 number)
{
    return QStringLiteral("shapes") + QDir::separator() + QString::number(number) +
           QStringLiteral(".jpg");
}

QImage loadPictureFile(const QString &fileName)
{
    const std::optional<QByteArray> content = readDenyingWriters(fileName);
    if (!content)
        throw vocab::Failure(QStringLiteral("Cannot open file ") + fileName);
    return decodeJpeg(*content);
}

} // namespace vocstrip
