#include "picture_file.h"

#include "jpeg_picture.h"

#include "core/deny_write_file.h"
#include "core/failure.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace vocstrip {
namespace {

// The whole of FILENAME, read with writers shut out (the way the locator file is read), but no
// more than one byte beyond kMaxPictureFileSize: enough to tell a file that is too large. A pipe
// or device may give its bytes in parts.
std::optional<QByteArray> readDenyingWriters(const QString &fileName)
{
    QFile file;
    if (!vocab::openDenyingWriters(file, fileName))
        return std::nullopt;
    QByteArray content;
    while (content.size() <= kMaxPictureFileSize) {
        const QByteArray part = file.read(kMaxPictureFileSize + 1 - content.size());
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        if (part.isEmpty())
            break; // the end of the file
        content += part;
    }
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
    if (content->size() > kMaxPictureFileSize)
        throw vocab::Failure(QStringLiteral("Picture file too large: %1 (more than %2 MB)")
                                 .arg(fileName)
                                 .arg(kMaxPictureFileSize / (1024 * 1024)));
    return decodeJpeg(*content, kLargestPictureArea);
}

} // namespace vocstrip
