#include "core/memo_text.h"

#include "core/failure.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vocab {
namespace {

// The whole content of FILENAME, read with writers shut out; nullopt when that cannot be done.
std::optional<QByteArray> readSharedDenyWrite(const QString &fileName)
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
    // An open file description lock: it conflicts with any process's write lock on the file and
    // goes away when the file is closed.
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however far the file grows
    if (fcntl(file.handle(), F_OFD_SETLK, &lock) != 0)
        return std::nullopt;
#endif
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

// Every CR LF, LF alone and CR alone becomes CR LF.
QString withCrLfLineEnds(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            result += QLatin1String("\r\n");
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QString loadMemoText(const QString &fileName)
{
    std::optional<QByteArray> content = readSharedDenyWrite(fileName);
    if (!content)
        throw Failure("Cannot open file " + fileName);
    const qsizetype zero = content->indexOf('\0');
    if (zero >= 0)
        content->truncate(zero);
    QStringDecoder windows1251("windows-1251");
    return withCrLfLineEnds(windows1251.decode(*content));
}

} // namespace vocab
