// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/word_list/list_fields.h"

#include "shared/core/failure.h"

namespace vocab::words {

namespace {

QString rightTrimmed(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.first(end);
}

class RecordSplitter {
public:
    explicit RecordSplitter(QChar separator)
        : m_separator(separator)
        , m_trimmed(separator != u'\t')
    {
    }

    // Takes LINE; true while a quoted field is still open at its end.
    bool take(const QString &line)
    {
        qsizetype openedAt = -1; // where a field opened on this line with a quote
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (m_quoted) {
                if (c != u'"') {
                    m_field += c;
                } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                    m_field += c;
                    ++i;
                } else if (openedAt >= 0 && !endsField(line, i + 1)) {
                    // Text after the closing quote: no quoted field but a word in quotes, as
                    // lists written before quoting was read hold them ("Hamlet" play).
                    m_field = line.sliced(openedAt, i + 1 - openedAt);
                    m_quoted = false;
                } else {
                    m_quoted = false;
                    m_quotedEnd = m_field.size();
                }
            } else if (c == u'"' && m_quotedEnd < 0 && (m_trimmed ? m_field.trimmed().isEmpty() : m_field.isEmpty())) {
                m_field.clear();
                m_quoted = true;
                openedAt = i;
            } else if (c == m_separator) {
                endField();
            } else if (c != u'\r') {
                // The run of plain characters up to the next one that means something, at once.
                qsizetype end = i + 1;
                while (end < line.size() && line[end] != m_separator && line[end] != u'"' && line[end] != u'\r')
                    ++end;
                m_field += QStringView(line).sliced(i, end - i);
                i = end - 1;
            } else if (i + 1 < line.size()) { // a '\r' last is the line's end
                m_field += c;
            }
        }
        if (m_quoted)
            m_field += u'\n';
        return m_quoted;
    }

    QStringList fields()
    {
        endField();
        return std::move(m_fields);
    }

private:
    // Whether the field ends at FROM of LINE: at the separator or the line's end, after blanks
    // where fields are trimmed.
    bool endsField(const QString &line, qsizetype from) const
    {
        while (m_trimmed && from < line.size() && line[from] != m_separator && line[from].isSpace())
            ++from;
        return from == line.size() || line[from] == m_separator || (line[from] == u'\r' && from + 1 == line.size());
    }

    void endField()
    {
        if (!m_trimmed)
            m_fields << m_field;
        else if (m_quotedEnd >= 0)
            m_fields << m_field.first(m_quotedEnd) + rightTrimmed(m_field.sliced(m_quotedEnd));
        else
            m_fields << m_field.trimmed();
        m_field.clear();
        m_quotedEnd = -1;
    }

    const QChar m_separator;
    const bool m_trimmed;
    QStringList m_fields;
    QString m_field;
    bool m_quoted = false;
    qsizetype m_quotedEnd = -1; // where the quoted part of the field ends; -1: not quoted
};

[[noreturn]] void failAt(int line, const QString &what)
{
    throw vocab::Failure(QStringLiteral("line %1: %2").arg(line).arg(what));
}

} // namespace

QStringList splitRecord(const QString &line, QChar separator, ListLines &lines, qsizetype maxCharacters)
{
    const int firstLine = lines.lineNumber();
    RecordSplitter splitter(separator);
    qsizetype characters = line.size();
    for (bool open = splitter.take(line); open;) {
        const std::optional<QString> more = lines.next();
        if (!more)
            failAt(firstLine, QStringLiteral("a quoted field has no closing quote"));
        characters += more->size();
        if (characters > maxCharacters)
            failAt(firstLine,
                   QStringLiteral("the record runs on past %1 characters: a quoted field has no closing "
                                  "quote")
                       .arg(maxCharacters));
        open = splitter.take(*more);
    }
    return splitter.fields();
}

} // namespace vocab::words
