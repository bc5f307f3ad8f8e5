// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/word_list/list_lines.h"

#include "shared/core/failure.h"

#include <QFileDevice>

#include <algorithm>
#include <utility>

namespace vocab::words {

using vocab::Failure;

namespace {

// A read's size: large enough to cost nothing per call, small beside any line limit.
constexpr qint64 kChunk = qint64(64) * 1024;

bool isAscii(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; });
}

// The bytes of a line as a user can compare them with a hex dump: at most the first 32.
QString bytesOf(QByteArrayView line)
{
    QString hex = QString::fromLatin1(line.first(std::min<qsizetype>(line.size(), 32)).toByteArray().toHex(' '));
    return line.size() > 32 ? hex + QStringLiteral(" …") : hex;
}

[[noreturn]] void failAtLine(int lineNumber, QByteArrayView line, const QString &why, const QString &convert)
{
    throw Failure(QStringLiteral("line %1 is not %2 (its bytes: %3); the file must be in one encoding: "
                                 "convert that line, e.g. with iconv %4, and import again")
                      .arg(lineNumber)
                      .arg(why, bytesOf(line), convert));
}

[[noreturn]] void failUtf16()
{
    throw Failure(QStringLiteral("the file starts with a UTF-16 byte-order mark but is not valid UTF-16 text; "
                                 "save it again as UTF-16 or UTF-8"));
}

QString codeOf(char16_t c)
{
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

} // namespace

std::optional<QString> textFault(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Tabs and line ends may stand in a quoted field; no other control character is text.
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n')
            return QStringLiteral("holds the control character %1, which no word holds; remove it")
                .arg(codeOf(c.unicode()));
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return QStringLiteral("holds an unpaired surrogate %1, which is no character: the file is damaged; save it "
                                  "again from the program that made it")
                .arg(codeOf(c.unicode()));
    }
    return std::nullopt;
}

ListLines::ListLines(QIODevice &in, ListLimits limits)
    : m_in(in)
    , m_limits(limits)
{
    while (m_buffer.size() < 3 && fill()) {}
    if (m_buffer.startsWith("\xFF\xFE") || m_buffer.startsWith("\xFE\xFF")) {
        m_encoding = m_buffer.startsWith("\xFF\xFE") ? Encoding::Utf16Le : Encoding::Utf16Be;
        m_utf16 = QStringDecoder(m_encoding == Encoding::Utf16Le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        m_taken = 2;
    } else if (m_buffer.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8Marked;
        m_taken = 3;
    }
}

bool ListLines::fill()
{
    if (m_atEnd)
        return false;
    m_buffer.remove(0, std::exchange(m_taken, 0));
    const QByteArray chunk = m_in.read(kChunk);
    if (chunk.isEmpty()) {
        const auto *file = qobject_cast<const QFileDevice *>(&m_in);
        if (file && file->error() != QFileDevice::NoError)
            throw Failure(QStringLiteral("cannot read it: %1").arg(file->errorString()));
        m_atEnd = true;
        return false;
    }
    m_read += chunk.size();
    if (m_read > m_limits.inputBytes)
        throw Failure(QStringLiteral("the input goes on past %1 MiB, more than any word list holds (is it an "
                                     "endless input?); a list that long must be split and imported in parts")
                          .arg(m_limits.inputBytes / (qint64(1024) * 1024)));
    m_buffer += chunk;
    return true;
}

std::optional<QString> ListLines::next()
{
    std::optional<QString> line = m_encoding == Encoding::Utf16Le || m_encoding == Encoding::Utf16Be ? nextOfUtf16()
                                                                                                     : nextOfBytes();
    if (line)
        checkText(*line);
    else
        refuseMixedEncodings();
    return line;
}

std::optional<QString> ListLines::nextOfBytes()
{
    QByteArray line;
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', m_taken);
        if (end >= 0) {
            line = m_buffer.sliced(m_taken, end - m_taken);
            m_taken = end + 1;
            break;
        }
        if (m_buffer.size() - m_taken > m_limits.lineBytes) {
            line = m_buffer.sliced(m_taken); // refused below
            break;
        }
        if (!fill()) {
            if (m_taken == m_buffer.size())
                return std::nullopt;
            line = m_buffer.sliced(std::exchange(m_taken, m_buffer.size()));
            break;
        }
    }
    ++m_lineNumber;
    if (line.contains('\0'))
        throw Failure(QStringLiteral("line %1 holds a zero byte, which no text file holds; save the list "
                                     "as text (UTF-8 or UTF-16)")
                          .arg(m_lineNumber));
    if (line.size() > m_limits.lineBytes)
        failTooLong();
    return decodedBytes(line);
}

QString ListLines::decodedBytes(QByteArrayView line)
{
    if (isAscii(line))
        return QString::fromLatin1(line);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    Vote &vote = utf8.hasError() ? m_other : m_utf8;
    if (vote.lines++ == 0) {
        vote.first = m_lineNumber;
        vote.firstBytes = line.first(std::min<qsizetype>(line.size(), 33)).toByteArray();
    }
    if (!utf8.hasError())
        return text;
    if (m_encoding == Encoding::Utf8Marked)
        refuseMixedEncodings();
    QStringDecoder windows1251("windows-1251", QStringDecoder::Flag::Stateless);
    return windows1251.decode(line);
}

std::optional<QString> ListLines::nextOfUtf16()
{
    QString line;
    for (;;) {
        if (m_taken < m_buffer.size()) {
            m_text.remove(0, std::exchange(m_textTaken, 0));
            m_text += m_utf16.decode(QByteArrayView(m_buffer).sliced(m_taken));
            m_taken = m_buffer.size();
            if (m_utf16.hasError())
                failUtf16();
        }
        const qsizetype end = m_text.indexOf(u'\n', m_textTaken);
        if (end >= 0) {
            line = m_text.sliced(m_textTaken, end - m_textTaken);
            m_textTaken = end + 1;
            break;
        }
        if ((m_text.size() - m_textTaken) * 2 > m_limits.lineBytes) {
            ++m_lineNumber;
            failTooLong();
        }
        if (!fill()) {
            if ((m_read - 2) % 2 != 0) // Qt's decoder lets a byte left over at the end pass
                failUtf16();
            if (m_textTaken == m_text.size())
                return std::nullopt;
            line = m_text.sliced(std::exchange(m_textTaken, m_text.size()));
            break;
        }
    }
    ++m_lineNumber;
    return line;
}

void ListLines::checkText(const QString &line) const
{
    if (const std::optional<QString> fault = textFault(line))
        throw Failure(QStringLiteral("line %1 %2").arg(m_lineNumber).arg(*fault));
}

void ListLines::failTooLong() const
{
    throw Failure(QStringLiteral("line %1 is longer than %2 KiB, which no record of a word list is (four fields "
                                 "of at most 255 characters); is the file a word list?")
                      .arg(m_lineNumber)
                      .arg(m_limits.lineBytes / 1024));
}

void ListLines::refuseMixedEncodings() const
{
    const bool marked = m_encoding == Encoding::Utf8Marked;
    if (m_other.lines == 0 || (m_utf8.lines == 0 && !marked))
        return;
    if (marked || m_utf8.lines >= m_other.lines)
        failAtLine(m_other.first, m_other.firstBytes, QStringLiteral("UTF-8 like the rest of the file"),
                   QStringLiteral("-f WINDOWS-1251 -t UTF-8"));
    failAtLine(m_utf8.first, m_utf8.firstBytes, QStringLiteral("Windows-1251 like the rest of the file"),
               QStringLiteral("-f UTF-8 -t WINDOWS-1251"));
}

} // namespace vocab::words
