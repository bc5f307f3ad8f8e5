/*
 * Turns a KVTML document into word records in two stages. readDocument first walks the XML once,
 * noting which identifier ids stand for English and Russian and collecting the entries with their
 * translations keyed by those ids. readKvtmlWords then picks the two languages out of each entry
 * through wordOf, and counts the entries that give no record. Problems with the document as a
 * whole are thrown as Failure, while an unusable entry is only skipped.
 */
#include "tools/voctool/kvtml_reader.h"

#include "shared/core/failure.h"

#include <QHash>
#include <QXmlStreamReader>

#include <optional>

namespace vocab::voctool {

using vocab::Failure;
using vocab::store::WordRecord;

namespace {

struct Translation {
    QString text;
    QString pronunciation;
};

struct Entry {
    QString id;
    QHash<QString, Translation> translations; // by identifier id
};

// Either id stays empty until an identifier of that language is found; wordOf needs both.
struct Document {
    std::optional<QString> english; // identifier ids
    std::optional<QString> russian;
    std::vector<Entry> entries;
};

// Gives the line the reader has reached, so it should be called before reading on.
[[noreturn]] void fail(const QXmlStreamReader &xml, const QString &what)
{
    throw Failure(QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(what));
}

// The text of the current element's child elements named so; other children are skipped.
QHash<QString, QString> childTexts(QXmlStreamReader &xml)
{
    QHash<QString, QString> texts;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // When a child occurs twice the later text replaces the earlier. Elements nested inside a
        // child are passed over without ending the read.
        texts.insert(name, xml.readElementText(QXmlStreamReader::SkipChildElements));
    }
    return texts;
}

void readIdentifiers(QXmlStreamReader &xml, Document &document)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"identifier") {
            xml.skipCurrentElement();
            continue;
        }
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        const QHash<QString, QString> texts = childTexts(xml);
        const QString locale = texts.value(QStringLiteral("locale")).toLower();
        const QString name = texts.value(QStringLiteral("name")).toLower();
        // The first identifier that fits a language keeps it. Both texts are in lower case by now,
        // so "en_GB" arrives as "en_gb" and fits, while "eng" does not. The name counts only when
        // the locale is empty: "English" with locale "de" is not taken.
        if (!document.english && (locale == u"en" || locale.startsWith(u"en_") || locale.startsWith(u"en-")
                                  || (locale.isEmpty() && name == u"english")))
            document.english = id;
        else if (!document.russian && (locale == u"ru" || locale.startsWith(u"ru_") || locale.startsWith(u"ru-")
                                       || (locale.isEmpty() && name == u"russian")))
            document.russian = id;
    }
}

Entry readEntry(QXmlStreamReader &xml)
{
    Entry entry;
    entry.id = xml.attributes().value(QLatin1String("id")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != u"translation") {
            xml.skipCurrentElement();
            continue;
        }
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        const QHash<QString, QString> texts = childTexts(xml);
        // Keyed by identifier id without asking which language it is, because the entries may
        // stand before the identifiers in the document.
        entry.translations.insert(id, {texts.value(QStringLiteral("text")), texts.value(QStringLiteral("pronunciation"))});
    }
    return entry;
}

Document readDocument(QXmlStreamReader &xml)
{
    if (!xml.readNextStartElement() || xml.name() != u"kvtml")
        fail(xml, QStringLiteral("not a KVTML document (its root element is not kvtml)"));
    if (xml.attributes().value(QLatin1String("version")) != u"2.0")
        fail(xml, QStringLiteral("KVTML version %1 is not read, only version 2.0")
                      .arg(xml.attributes().value(QLatin1String("version")).toString()));
    Document document;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"identifiers") {
            readIdentifiers(xml, document);
        } else if (xml.name() == u"entries") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"entry")
                    document.entries.push_back(readEntry(xml));
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // readNextStartElement returns false at the end of an element and on an XML error alike, so
    // the loops above simply stop at either. Without this check a document cut short would pass as
    // a complete one with fewer entries.
    if (xml.hasError())
        fail(xml, xml.errorString());
    return document;
}

// Requires both identifier ids to be set, since it dereferences them. A translation the entry
// lacks comes back from value() as empty texts and is turned down by the check for empty ones.
std::optional<WordRecord> wordOf(const Entry &entry, const Document &document)
{
    const Translation english = entry.translations.value(*document.english);
    const Translation russian = entry.translations.value(*document.russian);
    const WordRecord record{std::nullopt, english.text, russian.text, english.pronunciation};
    for (const QString *text : {&record.english, &record.russian, &record.transcription}) {
        // Lengths are counted in QString's UTF-16 units, and a text of exactly kWordFieldWidth
        // still fits. A longer one drops the entry instead of being cut.
        if (text->size() > vocab::store::kWordFieldWidth)
            return std::nullopt;
    }
    // An empty transcription is accepted; only the two words are required.
    if (record.english.isEmpty() || record.russian.isEmpty())
        return std::nullopt;
    return record;
}

} // namespace

KvtmlWords readKvtmlWords(const QByteArray &content)
{
    QXmlStreamReader xml(content);
    const Document document = readDocument(xml);
    // Must come before the loop, because wordOf relies on both ids.
    if (!document.english || !document.russian)
        throw Failure(QStringLiteral("the document has no %1 identifier (locale en or ru)")
                          .arg(document.english ? QStringLiteral("Russian") : QStringLiteral("English")));
    KvtmlWords words;
    for (const Entry &entry : document.entries) {
        std::optional<WordRecord> record = wordOf(entry, document);
        if (!record) {
            ++words.skipped;
            continue;
        }
        bool isNumber = false;
        // An id such as "12" becomes Npp 12. For "a3", an empty id or a number beyond the range of
        // int, isNumber is false and the record keeps no Npp.
        const int npp = entry.id.toInt(&isNumber);
        if (isNumber)
            record->npp = npp;
        words.records.push_back(std::move(*record));
    }
    return words;
}

} // namespace vocab::voctool
