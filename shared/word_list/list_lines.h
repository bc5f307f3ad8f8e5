// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lines of a word list file as it is read, in the encoding it was written in: UTF-8,
// Windows-1251 (old Russian Windows editors) or UTF-16 with a byte-order mark (Notepad's and
// Excel's "Unicode text"). A list is read in one encoding; a file that mixes two is refused,
// never imported garbled. The file is read a piece at a time, so that what it costs is the
// records kept, never the file: a line and the whole input have limits, for an endless input
// (/dev/zero, a pipe that never ends) is no list.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace vocab::words {

struct ListLimits {
    qint64 lineBytes = qint64(64) * 1024;           // a record's line; a record of four full fields is some 4 KiB
    qint64 inputBytes = qint64(1024) * 1024 * 1024; // the whole list
};

// What is wrong with TEXT as a word's text ("holds the control character U+001B, ..."): a
// control character other than tab and line ends, or an unpaired surrogate; none when nothing is.
std::optional<QString> textFault(QStringView text);

class ListLines {
public:
    // Reads IN from where it stands. The encoding:
    // - a UTF-16 (LE or BE) or UTF-8 byte-order mark decides it;
    // - else UTF-8 when every line with a non-ASCII byte is valid UTF-8, Windows-1251 when none is.
    explicit ListLines(QIODevice &in, ListLimits limits = {});

    // The next line without its '\n' (a '\r' before it stays), or none at the end of the input.
    // Fails, naming the line, on bytes that are not valid in the encoding its mark names, on a
    // zero byte outside UTF-16, on a control character other than tab and carriage return and
    // on an unpaired surrogate (no character: a damaged file); and when a line or the input is
    // longer than its limit, or the input cannot be read.
    std::optional<QString> next();
    // The number of the line next() returned last, from 1.
    int lineNumber() const { return m_lineNumber; }

    // Fails, naming the first offending line and its bytes and saying how to convert it, when
    // the lines read so far mix UTF-8 and Windows-1251. next() calls it at the end of the input;
    // a reader that refuses a line calls it first, as the mixture is the likelier cause.
    void refuseMixedEncodings() const;

private:
    enum class Encoding { Bytes, Utf8Marked, Utf16Le, Utf16Be };

    bool fill();
    std::optional<QString> nextOfBytes();
    std::optional<QString> nextOfUtf16();
    QString decodedBytes(QByteArrayView line);
    void checkText(const QString &line) const;
    [[noreturn]] void failTooLong() const;

    QIODevice &m_in;
    ListLimits m_limits;
    Encoding m_encoding = Encoding::Bytes;
    QByteArray m_buffer;   // read, not yet taken
    qsizetype m_taken = 0; // the bytes of m_buffer already taken
    qint64 m_read = 0;     // bytes read in all
    bool m_atEnd = false;
    QStringDecoder m_utf16;
    QString m_text;            // UTF-16 text decoded
    qsizetype m_textTaken = 0; // the characters of m_text already taken
    int m_lineNumber = 0;

    // Each line with a non-ASCII byte votes for UTF-8 or Windows-1251.
    struct Vote {
        int lines = 0;
        int first = 0;
        QByteArray firstBytes; // the first 33 bytes of the first such line, for the message
    };
    Vote m_utf8;
    Vote m_other;
};

} // namespace vocab::words
