#include "shared/word_list/word_list.h"

#include "shared/core/failure.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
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
    case u'\t': return QStringLiteral("tabs");
    case u',': return QStringLiteral("commas");
    case u';': return QStringLiteral("semicolons");
    default: return QStringLiteral("'%1'").arg(separator);
    }
}

// One line of a comma- or semicolon-separated list; a quoted field may hold the separator and
// doubled quotes. Tab-separated lines are split as they stand.
QStringList splitLine(const QString &line, QChar separator, int lineNumber)
{
    if (separator == u'\t')
        return line.split(u'\t');
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else if (c == separator) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        failAt(lineNumber, QStringLiteral("a quoted field has no closing quote"));
    fields << field.trimmed();
    return fields;
}

// What a flashcard program's export says about itself in its "#key:value" lines at the top.
struct FileHeader {
    std::optional<QChar> separator;
    bool html = false;
    QList<int> droppedColumns;  // 0-based: the program's own columns (guid, note type, deck, tags)
    qsizetype lines = 0;        // the header lines, skipped
};

std::optional<QChar> separatorNamed(const QString &name)
{
    static const QHash<QString, QChar> named{{"tab", u'\t'}, {"comma", u','}, {"semicolon", u';'},
                                             {"space", u' '}, {"pipe", u'|'}, {"colon", u':'}};
    if (named.contains(name.toLower()))
        return named.value(name.toLower());
    if (name.size() == 1)
        return name[0];
    return std::nullopt;
}

FileHeader readFileHeader(const QStringList &lines)
{
    FileHeader header;
    for (; header.lines < lines.size(); ++header.lines) {
        const QString &line = lines[header.lines];
        const qsizetype colon = line.indexOf(u':');
        if (!line.startsWith(u'#') || colon < 0)
            break;
        const QString key = line.mid(1, colon - 1).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("separator"))
            header.separator = separatorNamed(value);
        else if (key == QLatin1String("html"))
            header.html = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        else if (key.endsWith(QLatin1String(" column")) && value.toInt() > 0)
            header.droppedColumns << value.toInt() - 1;
    }
    std::sort(header.droppedColumns.rbegin(), header.droppedColumns.rend());
    return header;
}

// A field of an export made with "#html:true": its text without markup.
QString plainText(QString html)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>|</?div>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.replace(lineBreak, QStringLiteral(" ")).remove(tag);
    static const std::pair<const char *, const char *> entities[] = {
        {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto &[entity, text] : entities)
        html.replace(QLatin1String(entity), QLatin1String(text));
    return html.simplified();
}

std::optional<QChar> separatorOf(const QString &firstLine)
{
    for (const QChar candidate : {u'\t', u';', u','}) {
        if (firstLine.contains(candidate))
            return candidate;
    }
    return std::nullopt;
}

// A first line that names the columns rather than holding a record: no number in it, and at
// least two of the names such lines use (one could be a word: "back").
bool isHeaderLine(const QStringList &fields)
{
    static const QSet<QString> names{"npp", "№", "№ п/п", "no", "number", "english", "eword", "russian", "rword",
                                     "trans", "transcr", "transcription", "номер", "английский", "русский",
                                     "перевод", "транскрипция", "front", "back"};
    qsizetype named = 0;
    for (const QString &field : fields) {
        bool isNumber = false;
        (void)field.trimmed().toInt(&isNumber);
        if (isNumber)
            return false;
        named += names.contains(field.trimmed().toLower()) ? 1 : 0;
    }
    return named >= 2;
}

QString checkedText(const QString &text, const QString &what, int lineNumber)
{
    if (text.size() > vocab::store::kWordFieldWidth)
        failAt(lineNumber, QStringLiteral("the %1 has %2 characters, at most %3 fit; shorten it")
                               .arg(what).arg(text.size()).arg(vocab::store::kWordFieldWidth));
    return text;
}

// The columns of each form, by the number of fields a line has.
qsizetype nppColumn(qsizetype width) { return width == 2 ? -1 : 0; }

WordRecord parseRecord(const QStringList &fields, int lineNumber, std::int32_t number)
{
    const qsizetype first = nppColumn(fields.size()) + 1;
    WordRecord record;
    if (first == 0) {
        record.npp = number;
    } else if (!fields[0].trimmed().isEmpty()) {
        bool isNumber = false;
        record.npp = fields[0].trimmed().toInt(&isNumber, 10);
        if (!isNumber)
            failAt(lineNumber, QStringLiteral("Npp '%1' is not a whole number").arg(fields[0]));
    }
    record.english = checkedText(fields[first], QStringLiteral("English word"), lineNumber);
    record.russian = checkedText(fields[first + 1], QStringLiteral("Russian word"), lineNumber);
    if (fields.size() == 4)
        record.transcription = checkedText(fields[3], QStringLiteral("transcription"), lineNumber);
    return record;
}

[[noreturn]] void failOnWidth(const QString &line, qsizetype expected, qsizetype found, QChar separator, int lineNumber)
{
    QString what = expected == 0
        ? QStringLiteral("expected 4 fields (Npp, English, Russian, transcription), 3 (no transcription) or 2 "
                         "(English, Russian) separated by %1; this line has %2").arg(separatorName(separator)).arg(found)
        : QStringLiteral("expected %1 fields separated by %2 like the first record; this line has %3")
              .arg(expected).arg(separatorName(separator)).arg(found);
    for (const QChar other : {u'\t', u';', u','}) {
        const qsizetype width = line.count(other) + 1;
        if (other != separator && width >= 2 && width <= 4 && (expected == 0 || width == expected)) {
            what += QStringLiteral(" with '%1': use --separator '%1'").arg(other == u'\t' ? QStringLiteral("\\t") : QString(other));
            break;
        }
    }
    failAt(lineNumber, what);
}

} // namespace

ListedWords parseWordList(const QString &text, const ListOptions &options)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    const FileHeader header = readFileHeader(lines);
    std::optional<QChar> separator = options.separator ? options.separator : header.separator;
    bool headerLinePending = true;
    qsizetype width = 0;
    ListedWords listed;
    WordList &records = listed.records;
    for (qsizetype i = header.lines; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int lineNumber = int(i) + 1;
        if (!separator)
            separator = separatorOf(line);
        // A line of blanks is no record, but "\t\t\t" is one: a record of blank fields.
        if (line.trimmed().isEmpty() && (!separator || !line.contains(*separator)))
            continue;
        QStringList fields = splitLine(line, separator.value_or(u'\t'), lineNumber);
        for (const int column : header.droppedColumns) {
            if (column < fields.size())
                fields.removeAt(column);
        }
        if (header.html) {
            for (QString &field : fields)
                field = plainText(field);
        }
        if (std::exchange(headerLinePending, false) && (options.header || isHeaderLine(fields)))
            continue;
        if (width == 0 && fields.size() >= 2 && fields.size() <= 4)
            width = fields.size();
        if (fields.size() != width || width == 0)
            failOnWidth(line, width, fields.size(), separator.value_or(u'\t'), lineNumber);
        records.push_back(parseRecord(fields, lineNumber, options.firstNumber + std::int32_t(records.size())));
        listed.lines.push_back(lineNumber);
    }
    if (records.empty())
        throw Failure(QStringLiteral("the file holds no word records"));
    listed.numbered = nppColumn(width) >= 0;
    listed.transcribed = width == 4;
    return listed;
}

} // namespace vocab::words
