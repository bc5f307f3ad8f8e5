/*
 * Reads a word list in two steps: decodeWordList turns the bytes into text, and parseWordList
 * turns the text into records. The parser settles the separator once, splits each non-blank line
 * by it, and passes the fields to parseRecord, which checks them. The first bad line ends the
 * parse with a Failure, so no partial list is returned.
 */
#include "word_list.h"

#include "core/failure.h"

#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace voctool {

using vocab::Failure;
using vocab::store::WordRecord;

QString decodeWordList(const QByteArray &content)
{
    // This has to come first: a zero byte is valid UTF-8, so the decoder would let it through.
    if (content.contains('\0'))
        throw Failure(QStringLiteral("the file holds a zero byte, so it is not a text file"));
    // Stateless makes a character cut off at the end of the bytes an error; otherwise the decoder
    // would hold it back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(content);
    if (utf8.hasError()) {
        QStringDecoder windows1251("windows-1251");
        return windows1251.decode(content);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

namespace {

[[noreturn]] void failAt(int line, const QString &what)
{
    throw Failure(QStringLiteral("line %1: %2").arg(line).arg(what));
}

// One line of a comma-separated list; a quoted field may hold commas and doubled quotes.
QStringList splitCommaLine(const QString &line, int lineNumber)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                // Inside quotes, two quote characters stand for one, and the second is stepped
                // over. The field """cat""" opens with its first quote, gains one from the next
                // pair, then the word, then one from another pair, and closes: "cat" with its
                // quotes.
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            // Blanks before the opening quote are dropped, so a quoted field may follow a comma
            // and a space. A quote after other text does not open a field and is kept as a plain
            // character.
            field.clear();
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        failAt(lineNumber, QStringLiteral("a quoted field has no closing quote"));
    // The last field has no comma after it. A line ending in a comma therefore yields an empty
    // last field, which is how a blank transcription is written.
    fields << field;
    return fields;
}

QString checkedText(const QString &text, const QString &what, bool required, int lineNumber)
{
    if (required && text.isEmpty())
        failAt(lineNumber, QStringLiteral("the %1 is empty").arg(what));
    if (text.size() > vocab::store::kWordFieldWidth)
        failAt(lineNumber, QStringLiteral("the %1 has %2 characters, at most %3 fit")
                               .arg(what).arg(text.size()).arg(vocab::store::kWordFieldWidth));
    return text;
}

WordRecord parseRecord(QStringList fields, int lineNumber)
{
    if (fields.size() != 4)
        failAt(lineNumber, QStringLiteral("expected 4 fields (Npp, English, Russian, transcription), found %1")
                               .arg(fields.size()));
    // Trimming comes before the checks, so a field of blanks counts as empty and outer blanks do
    // not count towards the width.
    for (QString &field : fields)
        field = field.trimmed();
    bool isNumber = false;
    WordRecord record;
    // The conversion also fails for a number beyond 32 bits, such as 2147483648, and for an empty
    // field.
    record.npp = fields[0].toInt(&isNumber, 10);
    if (!isNumber)
        failAt(lineNumber, QStringLiteral("Npp '%1' is not a whole number").arg(fields[0]));
    record.english = checkedText(fields[1], QStringLiteral("English word"), true, lineNumber);
    record.russian = checkedText(fields[2], QStringLiteral("Russian word"), true, lineNumber);
    record.transcription = checkedText(fields[3], QStringLiteral("transcription"), false, lineNumber);
    return record;
}

} // namespace

std::vector<WordRecord> parseWordList(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    std::optional<bool> tabSeparated;
    std::vector<WordRecord> records;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        // The first non-blank line decides for the whole list. In a tab-separated list a later
        // "2,dog,пёс," is thus a single field and fails the count of four.
        if (!tabSeparated)
            tabSeparated = line.contains(u'\t');
        // Blank lines are counted although they are skipped, so the number matches what a text
        // editor shows.
        const int lineNumber = int(i) + 1;
        records.push_back(parseRecord(*tabSeparated ? line.split(u'\t') : splitCommaLine(line, lineNumber), lineNumber));
    }
    if (records.empty())
        throw Failure(QStringLiteral("the file holds no word records"));
    return records;
}

} // namespace voctool
