// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/kvtml_reader.h"

#include "tools/voctool/kvtml_number_note.h"

#include "shared/core/failure.h"

#include <QStringList>

#include <optional>

namespace vocab::voctool {

using vocab::Failure;
using vocab::store::WordRecord;

namespace {

// Turns a KVTML stream into word records in one forward pass. readKvtmlWords() checks the root and
// its version, then hands the stream to readKvtml2() or readKvtml1(), which append to one
// KvtmlWords. For version 2 the identifiers must be read first, since readEntry() picks
// translations by the language ids found there; after the last entry, numbers taken from entry ids
// may be withdrawn again. Version 1 finds its languages by column, from the first entry. A kept
// text that is too long ends the whole reading with a Failure.
[[noreturn]] void failAt(qint64 line, const QString &what)
{
    throw Failure(QStringLiteral("line %1: %2").arg(line).arg(what));
}

// Matches the bare code or the code with a region after "_" or "-", in either case: "en" and
// "en_GB" pass for en, "eng" does not.
bool isLanguage(const QString &locale, QLatin1StringView code)
{
    const QString lower = locale.toLower();
    return lower == code || lower.startsWith(code + u'_') || lower.startsWith(code + u'-');
}

// A record is kept only when every text fits a word field; the entry is named, with its English
// word, so that the user finds it in the other program.
void checkWidths(const WordRecord &record, qint64 line, const QString &label)
{
    // An English text that is itself too long is left out of the message, which then names the
    // entry by its label alone.
    const QString entry = record.english.isEmpty() || record.english.size() > vocab::store::kWordFieldWidth
        ? label
        : QStringLiteral("%1 (\"%2\")").arg(label, record.english);
    const std::pair<const QString *, const char *> fields[] = {
        {&record.english, "English text"}, {&record.russian, "Russian text"}, {&record.transcription, "pronunciation"}};
    // The first field that is too long is the one reported, in the order of the table above.
    for (const auto &[text, what] : fields) {
        if (text->size() > vocab::store::kWordFieldWidth)
            failAt(line,
                   QStringLiteral("%1: its %2 has more than %3 characters, more than a word holds; shorten it "
                                  "and import again")
                       .arg(entry, QLatin1String(what))
                       .arg(vocab::store::kWordFieldWidth));
    }
}

// ----- KVTML 2

struct Identifier {
    QString id;
    QString name;
    QString locale;
};

struct Languages {
    std::optional<QString> english; // identifier ids
    std::optional<QString> russian;
    QStringList seen; // for the message when one is missing

    // The first identifier that fits a language wins, and later ones of that language are only
    // listed in seen. The name counts only where the locale is empty: an identifier named
    // "English" with locale "de" is not taken as English.
    void add(const Identifier &identifier)
    {
        const QString name = identifier.name.toLower();
        const bool unnamed = identifier.locale.isEmpty();
        if (!english && (isLanguage(identifier.locale, QLatin1StringView("en")) || (unnamed && name == u"english")))
            english = identifier.id;
        else if (!russian
                 && (isLanguage(identifier.locale, QLatin1StringView("ru")) || (unnamed && name == u"russian")))
            russian = identifier.id;
        // Capped so that a document with very many identifiers cannot swell the error message.
        if (seen.size() < 8)
            seen << QStringLiteral("%1 \"%2\" (locale %3)")
                        .arg(identifier.id, identifier.name, unnamed ? QStringLiteral("none") : identifier.locale);
    }

    // Returns only when both ids are known. When both are missing, the message asks for English.
    void require(const KvtmlStream &xml) const
    {
        if (english && russian)
            return;
        const QString missing = english ? QStringLiteral("Russian") : QStringLiteral("English");
        const QString code = english ? QStringLiteral("ru") : QStringLiteral("en");
        if (seen.isEmpty())
            xml.fail(QStringLiteral("the document names no languages (identifiers) before its entries; save it "
                                    "again with KDE Parley, with an English and a Russian language"));
        xml.fail(QStringLiteral("the document has no %1 language: its identifiers are %2; in KDE Parley, make one "
                                "of its languages %1 (locale %3) and save it again")
                     .arg(missing, seen.join(QStringLiteral(", ")), code));
    }
};

void readIdentifiers(KvtmlStream &xml, Languages &languages)
{
    while (xml.nextChild()) {
        if (xml.name() != u"identifier") {
            xml.skip();
            continue;
        }
        // The id has to be taken before the loop below moves the stream on to the children.
        Identifier identifier{xml.attribute(QLatin1StringView("id")), {}, {}};
        while (xml.nextChild()) {
            if (xml.name() == u"name")
                identifier.name = xml.text();
            else if (xml.name() == u"locale")
                identifier.locale = xml.text();
            else
                xml.skip();
        }
        languages.add(identifier);
    }
}

struct Translation {
    QString text;
    QString pronunciation;
    QString comment;
    // Empty when there is no grade element, which differs from a grade of zeros.
    std::optional<KvtmlGrade> grade;
};

// A number of a grade; what is no whole number counts as 0, as Parley reads it.
std::int64_t gradeNumber(KvtmlStream &xml)
{
    // A number too large for 64 bits also fails to convert and gives 0, and a negative one is
    // raised to 0.
    return std::max<qint64>(0, xml.text().trimmed().toLongLong());
}

KvtmlGrade readGrade(KvtmlStream &xml)
{
    KvtmlGrade grade;
    while (xml.nextChild()) {
        // Capped while still 64 bits wide: 4294967297 becomes 7, where narrowing to int first
        // would give 1.
        if (xml.name() == u"currentgrade")
            grade.grade = int(std::min<std::int64_t>(gradeNumber(xml), kKvtmlTopGrade));
        else if (xml.name() == u"count")
            grade.count = gradeNumber(xml);
        else if (xml.name() == u"errorcount")
            grade.errors = gradeNumber(xml);
        else
            xml.skip();
    }
    return grade;
}

// A repeated element replaces the earlier one, and an absent one leaves its field empty.
Translation readTranslation(KvtmlStream &xml)
{
    Translation translation;
    while (xml.nextChild()) {
        if (xml.name() == u"text")
            translation.text = xml.text();
        else if (xml.name() == u"pronunciation")
            translation.pronunciation = xml.text();
        else if (xml.name() == u"comment")
            translation.comment = xml.text();
        else if (xml.name() == u"grade")
            translation.grade = readGrade(xml);
        else
            xml.skip();
    }
    return translation;
}

// Entries kept so far: the records, and which of them took their entry's id as Npp.
struct KeptEntries {
    KvtmlWords &words;
    // Indexes into words.records, which stay right when the vector grows and moves its elements.
    std::vector<std::size_t> numberedById;
    bool noteSeen = false;
};

// Collects the two wanted translations, then decides: an entry with the note is kept with the
// note's number, one without it is skipped if a side is blank, and any other is kept with its id
// as a provisional number. The languages must have passed require() before, as their ids are
// dereferenced here.
void readEntry(KvtmlStream &xml, const Languages &languages, KeptEntries &kept)
{
    KvtmlWords &words = kept.words;
    // Remembered at the start tag, so that a message about the entry points to where it begins.
    const qint64 line = xml.line();
    const QString id = xml.attribute(QLatin1StringView("id"));
    Translation english;
    Translation russian;
    while (xml.nextChild()) {
        const QString translation = xml.attribute(QLatin1StringView("id"));
        if (xml.name() == u"translation" && translation == *languages.english)
            english = readTranslation(xml);
        else if (xml.name() == u"translation" && translation == *languages.russian)
            russian = readTranslation(xml);
        else
            xml.skip();
    }
    WordRecord record{std::nullopt, english.text, russian.text, english.pronunciation};
    // The note outranks the entry id: id 0 with "Npp 9001" gives 9001. This test comes before the
    // one for blank sides, so that noted records with an empty text survive.
    if (const NumberNote noted = numberInKvtmlNote(english.comment); noted.found) {
        record.npp = noted.npp;
        kept.noteSeen = true;
    } else if (record.english.isEmpty() || record.russian.isEmpty()) {
        // Returning here also passes over the width check, so a long text in a skipped entry does
        // not stop the import.
        ++words.skipped;
        return;
    } else {
        bool isNumber = false;
        // An id such as "x", or one beyond 32 bits, leaves the record without a number.
        const int npp = id.toInt(&isNumber);
        if (isNumber) {
            record.npp = npp;
            // The size before the push below is the index this record will get.
            kept.numberedById.push_back(words.records.size());
        }
    }
    checkWidths(record, line,
                id.isEmpty() ? QStringLiteral("an entry without an id") : QStringLiteral("entry %1").arg(id));
    words.records.push_back(std::move(record));
    // Pushed along with the record, even when empty, so that both vectors keep the same length. An
    // English grade wins even if it is all zeros.
    words.grades.push_back(english.grade ? english.grade : russian.grade);
}

void readKvtml2(KvtmlStream &xml, KvtmlWords &words)
{
    Languages languages;
    KeptEntries kept{words, {}, false};
    while (xml.nextChild()) {
        if (xml.name() == u"identifiers") {
            readIdentifiers(xml, languages);
        } else if (xml.name() == u"entries") {
            // Checked before the first entry, because readEntry() relies on both ids. An empty
            // entries element is checked too.
            languages.require(xml);
            while (xml.nextChild()) {
                if (xml.name() == u"entry")
                    readEntry(xml, languages, kept);
                else
                    xml.skip();
            }
        } else {
            xml.skip();
        }
    }
    // Catches a document that has no entries element at all.
    languages.require(xml);
    // In a document of voctool's that Parley saved, the entry ids are Parley's count from 0:
    // an entry added there has no number of its own.
    if (kept.noteSeen) {
        // Has to wait for the end, as the only note may stand in the last entry. Noted records are
        // not in this list and keep their numbers.
        for (const std::size_t index : kept.numberedById)
            words.records[index].npp = std::nullopt;
    }
}

// ----- KVTML 1

// The columns of a KVTML 1 entry: 0 the original, 1 up its translations.
struct Columns {
    std::optional<int> english;
    std::optional<int> russian;
};

void readKvtml1(KvtmlStream &xml, KvtmlWords &words)
{
    Columns columns;
    // Counts skipped entries too, so that "entry 3" in a message is the third in the document.
    int position = 0;
    while (xml.nextChild()) {
        if (xml.name() != u"e") {
            xml.skip();
            continue;
        }
        ++position;
        const qint64 line = xml.line();
        QStringList texts;
        QStringList pronunciations;
        while (xml.nextChild()) {
            if (xml.name() != u"o" && xml.name() != u"t") {
                xml.skip();
                continue;
            }
            const QString language = xml.attribute(QLatin1StringView("l"));
            // The size before the append is the column being read. With "o" in Russian, then "t"
            // in German and "t" in English, russian becomes 0 and english 2. Later entries need
            // not name their languages, as these columns serve for the whole document.
            if (position == 1 && !columns.english && isLanguage(language, QLatin1StringView("en")))
                columns.english = int(texts.size());
            else if (position == 1 && !columns.russian && isLanguage(language, QLatin1StringView("ru")))
                columns.russian = int(texts.size());
            // The attribute is read before text() consumes the element. Both lists grow together,
            // so one column index serves for both.
            pronunciations << xml.attribute(QLatin1StringView("p"));
            texts << xml.text();
        }
        // Columns are set in the first entry only, so this can fail there and not later.
        if (!columns.english || !columns.russian)
            failAt(line,
                   QStringLiteral("this KVTML 1 document (of KDE 3's vocabulary trainer) does not name English "
                                  "and Russian (l=\"en\", l=\"ru\") in its first entry; open it in KDE Parley, "
                                  "set its languages and save it, then import that file"));
        // value() gives an empty string for a column the entry lacks, so a short entry is skipped
        // below and does not read out of range.
        WordRecord record{std::nullopt, texts.value(*columns.english), texts.value(*columns.russian),
                          pronunciations.value(*columns.english)};
        if (record.english.isEmpty() || record.russian.isEmpty()) {
            ++words.skipped;
            continue;
        }
        checkWidths(record, line, QStringLiteral("entry %1").arg(position));
        words.records.push_back(std::move(record));
    }
}

} // namespace

KvtmlWords readKvtmlWords(QIODevice &in, qint64 sizeLimit)
{
    KvtmlStream xml(in, sizeLimit);
    if (!xml.nextChild())
        xml.fail(QStringLiteral("the file holds no XML element: it is not a KVTML document"));
    if (xml.name() != u"kvtml")
        xml.fail(QStringLiteral("not a KVTML document: its root element is <%1>, not <kvtml>").arg(xml.name()));
    const QString version = xml.attribute(QLatin1StringView("version"));
    KvtmlWords words;
    // Version 2 is matched exactly, so "2.1" is refused with the message below.
    if (version == u"2.0")
        readKvtml2(xml, words);
    else if (version.isEmpty() || version.startsWith(u"1."))
        readKvtml1(xml, words);
    else
        xml.fail(QStringLiteral("KVTML version \"%1\" is not read, only 2.0 and version 1 (no version given); save "
                                "the file in KDE Parley as KVTML 2.0")
                     .arg(version));
    return words;
}

} // namespace vocab::voctool
