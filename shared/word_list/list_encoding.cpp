#include "shared/word_list/list_encoding.h"

#include "shared/core/failure.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace vocab::words {

using vocab::Failure;

namespace {

bool isAscii(QByteArrayView line)
{
    for (const char c : line) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);  // decoding happens when the result is taken
    return !utf8.hasError();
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
                      .arg(lineNumber).arg(why, bytesOf(line), convert));
}

QString decodeStrictly(QStringDecoder::Encoding encoding, QByteArrayView bytes, const QString &name)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Qt's UTF-16 decoder lets a byte left over at the end pass: a file cut short.
    if (decoder.hasError() || bytes.size() % 2 != 0)
        throw Failure(QStringLiteral("the file starts with a %1 byte-order mark but is not valid %1 text; "
                                     "save it again as %1 or UTF-8").arg(name));
    return text;
}

} // namespace

QString decodeWordList(const QByteArray &content)
{
    if (content.startsWith("\xFF\xFE"))
        return decodeStrictly(QStringDecoder::Utf16LE, QByteArrayView(content).sliced(2), QStringLiteral("UTF-16"));
    if (content.startsWith("\xFE\xFF"))
        return decodeStrictly(QStringDecoder::Utf16BE, QByteArrayView(content).sliced(2), QStringLiteral("UTF-16"));

    const bool marked = content.startsWith("\xEF\xBB\xBF");
    const QByteArrayView body = marked ? QByteArrayView(content).sliced(3) : QByteArrayView(content);
    const QList<QByteArrayView> lines = [&] {
        QList<QByteArrayView> result;
        qsizetype start = 0;
        for (qsizetype end; (end = body.indexOf('\n', start)) >= 0; start = end + 1)
            result << body.sliced(start, end - start);
        result << body.sliced(start);
        return result;
    }();

    // Each line with a non-ASCII byte votes for UTF-8 or Windows-1251; a real Windows-1251
    // Russian word is practically never valid UTF-8, so a mixed vote means a mixed file.
    int firstUtf8 = 0;
    int firstOther = 0;
    int utf8Lines = 0;
    int otherLines = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        if (lines[i].contains('\0'))
            throw Failure(QStringLiteral("line %1 holds a zero byte, which no text file holds; save the list "
                                         "as text (UTF-8 or UTF-16)").arg(lineNumber));
        if (isAscii(lines[i]))
            continue;
        if (isUtf8(lines[i])) {
            firstUtf8 = firstUtf8 ? firstUtf8 : lineNumber;
            ++utf8Lines;
        } else {
            firstOther = firstOther ? firstOther : lineNumber;
            ++otherLines;
        }
    }
    const QString toUtf8 = QStringLiteral("-f WINDOWS-1251 -t UTF-8");
    if (otherLines && (utf8Lines || marked)) {
        if (marked || utf8Lines >= otherLines)
            failAtLine(firstOther, lines[firstOther - 1], QStringLiteral("UTF-8 like the rest of the file"), toUtf8);
        failAtLine(firstUtf8, lines[firstUtf8 - 1], QStringLiteral("Windows-1251 like the rest of the file"),
                   QStringLiteral("-f UTF-8 -t WINDOWS-1251"));
    }
    QStringDecoder decoder = otherLines ? QStringDecoder("windows-1251") : QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(body);
}

} // namespace vocab::words
