// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/word_list/word_list.h"

#include "shared/word_list/list_columns.h"
#include "shared/word_list/list_fields.h"

#include "shared/core/failure.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

namespace vocab::words {

using vocab::Failure;
using vocab::store::WordRecord;

namespace {

[[noreturn]] void failAt(int line, const QString &what)
{
    throw Failure(QStringLiteral("line %1: %2").arg(line).arg(what));
}

QString separatorName(QChar separator)
{
    switch (separator.unicode()) {
    case u'\t':
        return QStringLiteral("tabs");
    case u',':
        return QStringLiteral("commas");
    case u';':
        return QStringLiteral("semicolons");
    default:
        return QStringLiteral("'%1'").arg(separator);
    }
}

std::optional<QChar> separatorNamed(const QString &name)
{
    static const QHash<QString, QChar> named{{"tab", u'\t'},  {"comma", u','}, {"semicolon", u';'},
                                             {"space", u' '}, {"pipe", u'|'},  {"colon", u':'}};
    if (named.contains(name.toLower()))
        return named.value(name.toLower());
    if (name.size() == 1)
        return name[0];
    return std::nullopt;
}

std::optional<QChar> separatorOf(const QString &line)
{
    for (const QChar candidate : {u'\t', u';', u','}) {
        if (line.contains(candidate))
            return candidate;
    }
    return std::nullopt;
}

// What a flashcard program's export says about itself in its "#key:value" lines at the top.
struct FileHeader {
    std::optional<QChar> separator;
    bool html = false;
    QList<int> droppedColumns; // 0-based, last first: the program's own columns (guid, note type, deck, tags)
    QString columnNames;       // the value of "#columns:", split once the separator is known
    int columnNamesLine = 0;

    void read(const QString &line, int lineNumber)
    {
        const qsizetype colon = line.indexOf(u':');
        const QString key = line.mid(1, colon - 1).trimmed().toLower();
        QString value = line.mid(colon + 1);
        if (value.endsWith(u'\r'))
            value.chop(1);
        if (key == QLatin1String("separator")) {
            separator = separatorNamed(value.trimmed());
        } else if (key == QLatin1String("html")) {
            html = value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        } else if (key == QLatin1String("columns")) {
            columnNames = value;
            columnNamesLine = lineNumber;
        } else if (key.endsWith(QLatin1String(" column")) && value.trimmed().toInt() > 0) {
            droppedColumns << value.trimmed().toInt() - 1;
            std::sort(droppedColumns.rbegin(), droppedColumns.rend());
        }
    }

    void drop(QStringList &fields) const
    {
        for (const int column : droppedColumns) {
            if (column < fields.size())
                fields.removeAt(column);
        }
    }
};

// A field of an export made with "#html:true": its text without markup.
QString plainText(QString html)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>|</?div>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.replace(lineBreak, QStringLiteral(" ")).remove(tag);
    static const std::pair<const char *, const char *> entities[] = {{"&nbsp;", " "},  {"&lt;", "<"},  {"&gt;", ">"},
                                                                     {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto &[entity, text] : entities)
        html.replace(QLatin1String(entity), QLatin1String(text));
    return html.simplified();
}

// What is wrong with TEXT, the WHAT of a record, for its length; none when it fits a word field.
std::optional<QString> widthFault(const QString &text, const QString &what)
{
    if (text.size() <= vocab::store::kWordFieldWidth)
        return std::nullopt;
    return QStringLiteral("the %1 has %2 characters, at most %3 fit; shorten it")
        .arg(what)
        .arg(text.size())
        .arg(vocab::store::kWordFieldWidth);
}

QString checkedText(QString text, const QString &what, int lineNumber)
{
    if (const std::optional<QString> fault = widthFault(text, what))
        failAt(lineNumber, *fault);
    text.squeeze(); // a field grows by the character as it is read: keep only what it holds
    return text;
}

std::optional<std::int32_t> nppOf(const QString &field, int lineNumber)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qlonglong value = text.toLongLong(&isNumber, 10);
    if (isNumber && value >= std::numeric_limits<std::int32_t>::min()
        && value <= std::numeric_limits<std::int32_t>::max())
        return std::int32_t(value);
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        failAt(lineNumber, QStringLiteral("Npp '%1' is not a whole number").arg(field));
    failAt(lineNumber,
           QStringLiteral("Npp '%1' is too %2: an Npp runs from -2147483648 to 2147483647")
               .arg(field, text.startsWith(u'-') ? QStringLiteral("small") : QStringLiteral("large")));
}

[[noreturn]] void failOnWidth(const QString &line, qsizetype expected, qsizetype found, QChar separator, int lineNumber,
                              bool named)
{
    QString what = expected == 0
        ? QStringLiteral("expected 4 fields (Npp, English, Russian, transcription), 3 (no transcription) or 2 "
                         "(English, Russian) separated by %1; this line has %2")
              .arg(separatorName(separator))
              .arg(found)
        : QStringLiteral("expected %1 fields separated by %2 like the %3; this line has %4")
              .arg(expected)
              .arg(separatorName(separator), named ? QStringLiteral("header line") : QStringLiteral("first record"))
              .arg(found);
    for (const QChar other : {u'\t', u';', u','}) {
        const qsizetype width = line.count(other) + 1;
        if (other != separator && width >= 2 && width <= 4 && (expected == 0 || width == expected)) {
            what += QStringLiteral(" with '%1': use --separator '%1'")
                        .arg(other == u'\t' ? QStringLiteral("\\t") : QString(other));
            break;
        }
    }
    failAt(lineNumber, what);
}

} // namespace

class WordListReader::Parser {
public:
    Parser(ListLines &lines, const ListOptions &options)
        : m_lines(lines)
        , m_options(options)
    {
    }

    // The next record of the list, or none at its end. A list without records fails at its end.
    std::optional<WordRecord> next()
    {
        while (const std::optional<QString> line = m_lines.next()) {
            if (m_atTop && line->startsWith(u'#') && line->contains(u':')) {
                m_header.read(*line, m_lines.lineNumber());
                continue;
            }
            if (std::exchange(m_atTop, false))
                startBody(*line);
            if (std::optional<WordRecord> record = takeLine(*line))
                return record;
        }
        if (m_count == 0)
            throw Failure(QStringLiteral("the file holds no word records"));
        return std::nullopt;
    }

    int recordLine() const { return m_recordLine; }
    bool numbered() const { return m_columns && m_columns->npp >= 0; }
    bool transcribed() const { return m_columns && m_columns->transcription >= 0; }

private:
    void startBody(const QString &firstLine)
    {
        m_separator = m_options.separator ? m_options.separator : m_header.separator;
        if (!m_separator)
            m_separator = separatorOf(m_header.columnNames.isEmpty() ? firstLine : m_header.columnNames);
        if (!m_header.columnNames.isEmpty()) {
            QStringList names = m_header.columnNames.split(separator());
            m_header.drop(names);
            m_columns = namedColumns(names, m_header.columnNamesLine);
            m_named = true;
        }
    }

    QChar separator() const { return m_separator.value_or(u'\t'); }

    // The record LINE begins, or none for a header line or a line of blanks.
    std::optional<WordRecord> takeLine(const QString &line)
    {
        const int lineNumber = m_lines.lineNumber();
        const QString bare = line.endsWith(u'\r') ? line.chopped(1) : line;
        if (!m_separator)
            m_separator = separatorOf(bare);
        // A line of blanks is no record, but "\t\t\t" is one: a record of blank fields.
        if (bare.trimmed().isEmpty() && !bare.contains(separator()))
            return std::nullopt;
        QStringList fields = splitRecord(line, separator(), m_lines, m_options.limits.lineBytes);
        m_header.drop(fields);
        if (m_header.html) {
            for (QString &field : fields)
                field = plainText(field);
        }
        if (std::exchange(m_headerLinePending, false) && (m_options.header || looksLikeHeader(fields))) {
            m_columns = namedColumns(fields, lineNumber);
            m_named = true;
            return std::nullopt;
        }
        if (!m_columns) {
            m_columns = columnsOfWidth(fields.size());
            if (!m_columns)
                failOnWidth(bare, 0, fields.size(), separator(), lineNumber, false);
        }
        if (fields.size() != m_columns->width)
            failOnWidth(bare, m_columns->width, fields.size(), separator(), lineNumber, m_named);
        if (m_count == m_options.maxRecords)
            failAt(lineNumber,
                   QStringLiteral("the list goes on past %1 records, more than a word base is made for; "
                                  "split it and import the parts")
                       .arg(m_options.maxRecords));
        WordRecord taken = record(fields, lineNumber);
        ++m_count;
        m_recordLine = lineNumber;
        return taken;
    }

    WordRecord record(QStringList &fields, int lineNumber) const
    {
        const ListColumns &columns = *m_columns;
        WordRecord record;
        if (columns.npp >= 0)
            record.npp = nppOf(fields[columns.npp], lineNumber);
        else if (m_options.firstNumber)
            record.npp = listNumber(*m_options.firstNumber, m_count, lineNumber);
        record.english = checkedText(std::move(fields[columns.english]), QStringLiteral("English word"), lineNumber);
        record.russian = checkedText(std::move(fields[columns.russian]), QStringLiteral("Russian word"), lineNumber);
        if (columns.transcription >= 0)
            record.transcription = checkedText(std::move(fields[columns.transcription]),
                                               QStringLiteral("transcription"), lineNumber);
        return record;
    }

    ListLines &m_lines;
    const ListOptions &m_options;
    FileHeader m_header;
    std::optional<QChar> m_separator;
    std::optional<ListColumns> m_columns;
    bool m_named = false; // the columns come from a header's names
    bool m_headerLinePending = true;
    bool m_atTop = true;     // no line but "#key:value" lines read yet
    std::size_t m_count = 0; // records given
    int m_recordLine = 0;    // the line the record given last begins on
};

WordListReader::WordListReader(QIODevice &in, const ListOptions &options)
    : m_options(options)
    , m_lines(in, m_options.limits)
    , m_parser(std::make_unique<Parser>(m_lines, m_options))
{
}

WordListReader::~WordListReader() = default;

std::optional<WordRecord> WordListReader::next()
{
    try {
        return m_parser->next();
    } catch (const Failure &) {
        m_lines.refuseMixedEncodings(); // a line garbled by a mixture is not what to fix first
        throw;
    }
}

int WordListReader::recordLine() const
{
    return m_parser->recordLine();
}

bool WordListReader::numbered() const
{
    return m_parser->numbered();
}

bool WordListReader::transcribed() const
{
    return m_parser->transcribed();
}

ListedWords parseWordList(QIODevice &in, const ListOptions &options)
{
    WordListReader reader(in, options);
    // Kept in a deque while read, then moved over as its blocks empty: the records stand in
    // memory about once, where a vector grown by doubling holds them three times over at its
    // last growth.
    std::deque<WordRecord> records;
    ListedWords listed;
    while (std::optional<WordRecord> record = reader.next()) {
        records.push_back(std::move(*record));
        listed.lines.push_back(reader.recordLine());
    }
    listed.records.reserve(records.size());
    for (; !records.empty(); records.pop_front())
        listed.records.push_back(std::move(records.front()));
    listed.numbered = reader.numbered();
    listed.transcribed = reader.transcribed();
    return listed;
}

std::optional<QString> recordFault(const WordRecord &record)
{
    const std::pair<const QString *, const char *> texts[] = {
        {&record.english, "English word"}, {&record.russian, "Russian word"}, {&record.transcription, "transcription"}};
    for (const auto &[text, what] : texts) {
        if (std::optional<QString> fault = widthFault(*text, QLatin1String(what)))
            return fault;
        if (const std::optional<QString> fault = textFault(*text))
            return QStringLiteral("the %1 %2").arg(QLatin1String(what), *fault);
    }
    return std::nullopt;
}

std::int32_t listNumber(std::int64_t first, std::size_t index, int line)
{
    const std::int64_t number = first + std::int64_t(index);
    if (number > std::numeric_limits<std::int32_t>::max())
        failAt(line,
               QStringLiteral("numbered from %1, this record would pass the largest Npp, 2147483647; "
                              "number the list from a smaller number")
                   .arg(first));
    return std::int32_t(number);
}

} // namespace vocab::words
