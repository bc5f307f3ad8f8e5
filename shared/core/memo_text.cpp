// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/core/memo_text.h"

#include "shared/core/deny_write_file.h"
#include "shared/core/failure.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace vocab {
namespace {

// The content of FILE up to and including its first zero byte, and no more than BYTELIMIT bytes
// when that is not negative; nullopt on a read error.
std::optional<QByteArray> readUpToZero(QFile &file, qsizetype byteLimit)
{
    constexpr qsizetype kChunk = qsizetype(64) * 1024;
    QByteArray content;
    for (;;) {
        const qsizetype wanted = byteLimit < 0 ? kChunk : std::min(kChunk, byteLimit - content.size());
        if (wanted == 0)
            return content;
        const QByteArray chunk = file.read(wanted);
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        if (chunk.isEmpty())
            return content; // the end of the file
        content += chunk;
        if (chunk.contains('\0'))
            return content;
    }
}

// The content of FILENAME (readUpToZero), read with writers shut out; nullopt when that cannot be
// done.
std::optional<QByteArray> readSharedDenyWrite(const QString &fileName, qsizetype byteLimit)
{
    QFile file;
    if (!openDenyingWriters(file, fileName))
        return std::nullopt;
    return readUpToZero(file, byteLimit);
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

QString loadMemoText(const QString &fileName, qsizetype byteLimit)
{
    std::optional<QByteArray> content = readSharedDenyWrite(fileName, byteLimit);
    if (!content)
        throw Failure("Cannot open file " + fileName);
    const qsizetype zero = content->indexOf('\0');
    if (zero >= 0)
        content->truncate(zero);
    QStringDecoder windows1251("windows-1251");
    return withCrLfLineEnds(windows1251.decode(*content));
}

} // namespace vocab
