// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/kvtml_stream.h"

#include "shared/core/failure.h"

#include <QLocale>

#include <algorithm>

namespace vocab::voctool {

using vocab::Failure;

namespace {

// Finds the first byte sequence that is not UTF-8, as QStringDecoder tells them, by line and
// column (characters, 1 up): the XML reader decodes ahead of its parsing and says only where its
// parsing was when the decoder failed.
class Utf8Check {
public:
    void add(const char *data, qint64 size)
    {
        for (qint64 i = 0; i < size && !m_bad; ++i)
            add(static_cast<unsigned char>(data[i]));
    }
    bool bad() const { return m_bad; }
    qint64 line() const { return m_line; }
    qint64 column() const { return m_column; }

private:
    void add(unsigned char byte)
    {
        if (m_needed > 0) {
            m_bad = byte < m_low || byte > m_high;
            --m_needed;
            m_low = 0x80;
            m_high = 0xbf;
            return;
        }
        if (byte == '\n') {
            ++m_line;
            m_column = 0;
            return;
        }
        ++m_column;
        if (byte < 0x80)
            return;
        m_needed = byte >= 0xc2 && byte <= 0xdf ? 1
            : byte >= 0xe0 && byte <= 0xef      ? 2
            : byte >= 0xf0 && byte <= 0xf4      ? 3
                                                : 0;
        m_bad = m_needed == 0;
        // The second byte's range keeps out overlong forms, surrogates and code points past U+10FFFF.
        m_low = byte == 0xe0 ? 0xa0 : byte == 0xf0 ? 0x90 : 0x80;
        m_high = byte == 0xed ? 0x9f : byte == 0xf4 ? 0x8f : 0xbf;
    }

    qint64 m_line = 1;
    qint64 m_column = 0;
    int m_needed = 0;
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xbf;
    bool m_bad = false;
};

} // namespace

// Hands the XML reader at most the size limit in all and at most the token limit past the last
// token the reader finished, and remembers which bound it met: the reader then sees the input
// end early and fails, and the failure is told by the bound.
class KvtmlStream::BoundedDevice : public QIODevice {
public:
    BoundedDevice(QIODevice &in, qint64 sizeLimit)
        : m_in(in)
        , m_sizeLimit(sizeLimit)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    // A token ended: the reader holds no more than the bytes read since.
    void tokenEnded() { m_tokenStart = m_read; }
    bool pastSize() const { return m_pastSize; }
    bool pastToken() const { return m_pastToken; }
    const Utf8Check &utf8() const { return m_utf8; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 allowed = std::min(m_sizeLimit - m_read, m_tokenStart + kKvtmlTokenLimit - m_read);
        if (allowed <= 0) {
            // At a bound: the input may still end right here.
            char probe;
            if (m_in.read(&probe, 1) <= 0)
                return -1;
            (m_read >= m_sizeLimit ? m_pastSize : m_pastToken) = true;
            return -1;
        }
        const qint64 got = m_in.read(data, std::min(maxSize, allowed));
        if (got > 0) {
            m_read += got;
            m_utf8.add(data, got);
        }
        return got > 0 ? got : -1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_in;
    qint64 m_sizeLimit;
    qint64 m_read = 0;
    qint64 m_tokenStart = 0;
    bool m_pastSize = false;
    bool m_pastToken = false;
    Utf8Check m_utf8;
};

namespace {

// What the XML reader says of bytes that are not in the document's encoding, in the wording of
// the Qt at hand, asked of it once.
const QString &encodingErrorText()
{
    static const QString text = [] {
        QXmlStreamReader probe(QByteArray("<a>\xff</a>"));
        while (!probe.atEnd())
            probe.readNext();
        return probe.errorString();
    }();
    return text;
}

// Builds a text without XML layout as its pieces come (see KvtmlStream::text).
class LayoutFreeText {
public:
    void add(QStringView piece)
    {
        for (const QChar c : piece) {
            if (c == u' ') {
                ++m_blanks;
            } else if (c == u'\t' || c == u'\n' || c == u'\r') {
                m_layout = true;
            } else {
                endBlanks();
                append(c, 1);
            }
        }
    }

    QString take()
    {
        if (!m_layout)
            append(u' ', m_blanks);
        return std::move(m_text);
    }

private:
    void endBlanks()
    {
        if (m_layout)
            append(u' ', m_text.isEmpty() ? 0 : 1);
        else
            append(u' ', m_blanks);
        m_blanks = 0;
        m_layout = false;
    }

    void append(QChar c, qint64 count)
    {
        const qint64 room = KvtmlStream::kTextCap - m_text.size();
        m_text.append(QString(qsizetype(std::clamp<qint64>(count, 0, room)), c));
    }

    QString m_text;
    qint64 m_blanks = 0;
    bool m_layout = false;
};

} // namespace

KvtmlStream::KvtmlStream(QIODevice &in, qint64 sizeLimit)
    : m_device(std::make_unique<BoundedDevice>(in, sizeLimit))
    , m_sizeLimit(sizeLimit)
    , m_xml(m_device.get())
{
}

KvtmlStream::~KvtmlStream() = default;

void KvtmlStream::fail(const QString &what) const
{
    throw Failure(QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(what));
}

void KvtmlStream::failOnError() const
{
    if (m_device->pastSize())
        throw Failure(QStringLiteral("the file goes on past %1, more than any word list: it is not one, or it "
                                     "never ends; split it into smaller files")
                          .arg(QLocale::c().formattedDataSize(m_sizeLimit)));
    if (m_device->pastToken())
        fail(QStringLiteral("a tag, text or comment there goes on past %1: this is no word list")
                 .arg(QLocale::c().formattedDataSize(kKvtmlTokenLimit)));
    const QString where = QStringLiteral("line %1, column %2").arg(m_xml.lineNumber()).arg(m_xml.columnNumber());
    if (m_xml.errorString() == encodingErrorText()) {
        const QString encoding = m_xml.documentEncoding().isEmpty() ? QStringLiteral("UTF-8")
                                                                    : m_xml.documentEncoding().toString();
        const Utf8Check &utf8 = m_device->utf8();
        const bool utf8Found = utf8.bad() && encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
        throw Failure(
            QStringLiteral("%1: bytes that are not %2 text; save the file as UTF-8, or name its "
                           "encoding in its first line (<?xml version=\"1.0\" encoding=\"...\"?>)")
                .arg(utf8Found ? QStringLiteral("line %1, column %2").arg(utf8.line()).arg(utf8.column()) : where,
                     encoding));
    }
    throw Failure(QStringLiteral("%1: the file is not well-formed XML (%2)").arg(where, m_xml.errorString()));
}

void KvtmlStream::readNext()
{
    m_xml.readNext();
    if (m_xml.hasError())
        failOnError();
    m_device->tokenEnded();
}

bool KvtmlStream::nextChild()
{
    for (;;) {
        readNext();
        if (m_xml.isStartElement())
            return true;
        if (m_xml.isEndElement() || m_xml.isEndDocument())
            return false;
    }
}

void KvtmlStream::skip()
{
    for (int depth = 1; depth > 0;) {
        readNext();
        if (m_xml.isStartElement())
            ++depth;
        else if (m_xml.isEndElement())
            --depth;
    }
}

QString KvtmlStream::text()
{
    LayoutFreeText text;
    for (;;) {
        readNext();
        if (m_xml.isCharacters())
            text.add(m_xml.text());
        else if (m_xml.isStartElement())
            skip();
        else if (m_xml.isEndElement())
            return text.take();
    }
}

} // namespace vocab::voctool
