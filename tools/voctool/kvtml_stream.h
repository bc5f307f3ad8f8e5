// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The XML reading under the KVTML reader: elements taken one at a time from a device, with
// bounds on what is taken in (so memory follows the records kept, not the file), texts without
// the document's indentation, and failures that say where in the file they are.

#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

#include <memory>

namespace vocab::voctool {

// No word list comes near this; an input that goes past it is endless or not a word list.
inline constexpr qint64 kKvtmlSizeLimit = qint64(1) << 30;
// No token of a word list (a tag, a text, a comment) comes near this either.
inline constexpr qint64 kKvtmlTokenLimit = qint64(1) << 20;

class KvtmlStream {
public:
    // Reads IN, which must be open for reading, up to SIZE_LIMIT bytes.
    explicit KvtmlStream(QIODevice &in, qint64 sizeLimit = kKvtmlSizeLimit);
    ~KvtmlStream();

    // Moves to the next element inside the current one (at the start: the root element); false
    // when the current element ends instead. Fails on XML that is not well-formed, bytes that
    // are not in the document's encoding and input past the limits.
    bool nextChild();
    // The current element's name and attributes. REQUIRES: nextChild() returned true.
    QStringView name() const { return m_xml.name(); }
    QString attribute(QLatin1StringView name) const { return m_xml.attributes().value(name).toString(); }
    // Moves past the end of the current element.
    void skip();
    // The text of the current element, its child elements left out, and moves past its end.
    // A run of blanks holding a tab or a line break is XML layout, not text: it becomes one space,
    // and nothing at either end. Texts longer than kTextCap are cut there, which is enough for
    // a caller to tell that they are too long.
    QString text();
    static constexpr qsizetype kTextCap = 4096;

    // The line of the current token, 1 up.
    qint64 line() const { return m_xml.lineNumber(); }
    // Fails with "line L: WHAT".
    [[noreturn]] void fail(const QString &what) const;

private:
    class BoundedDevice;

    void readNext();
    [[noreturn]] void failOnError() const;

    std::unique_ptr<BoundedDevice> m_device;
    qint64 m_sizeLimit;
    QXmlStreamReader m_xml;
};

} // namespace vocab::voctool
