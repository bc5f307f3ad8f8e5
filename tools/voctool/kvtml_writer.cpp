// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/kvtml_writer.h"

#include "tools/voctool/kvtml_number_note.h"

#include "shared/core/failure.h"

#include <QDate>
#include <QXmlStreamWriter>

#include <set>

namespace vocab::voctool {

using vocab::store::WordRecord;

namespace {

bool nppServesAsId(const std::vector<WordRecord> &records)
{
    std::set<std::int32_t> seen;
    for (const WordRecord &record : records) {
        if (!record.npp || *record.npp < 0 || !seen.insert(*record.npp).second)
            return false;
    }
    return true;
}

void writeIdentifier(QXmlStreamWriter &xml, int id, const QString &name, const QString &locale)
{
    xml.writeStartElement(QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    xml.writeTextElement(QStringLiteral("name"), name);
    xml.writeTextElement(QStringLiteral("locale"), locale);
    xml.writeEndElement();
}

void writeTranslation(QXmlStreamWriter &xml, int id, const QString &text, const QString &comment,
                      const QString &pronunciation, const std::optional<KvtmlGrade> &grade = std::nullopt)
{
    xml.writeStartElement(QStringLiteral("translation"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    xml.writeTextElement(QStringLiteral("text"), text);
    if (!comment.isEmpty())
        xml.writeTextElement(QStringLiteral("comment"), comment);
    if (!pronunciation.isEmpty())
        xml.writeTextElement(QStringLiteral("pronunciation"), pronunciation);
    if (grade) {
        xml.writeStartElement(QStringLiteral("grade"));
        xml.writeTextElement(QStringLiteral("currentgrade"), QString::number(grade->grade));
        xml.writeTextElement(QStringLiteral("count"), QString::number(grade->count));
        xml.writeTextElement(QStringLiteral("errorcount"), QString::number(grade->errors));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

void writeKvtml(const std::vector<WordRecord> &records, const QString &title, QIODevice &out,
                const std::vector<std::optional<KvtmlGrade>> &grades)
{
    QStringList ids;
    const bool byNpp = nppServesAsId(records);
    for (size_t i = 0; i < records.size(); ++i)
        ids << QString::number(byNpp ? qint64(*records[i].npp) : qint64(i));

    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("voctool"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeTextElement(QStringLiteral("date"), QDate::currentDate().toString(Qt::ISODate));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    writeIdentifier(xml, 0, QStringLiteral("English"), QStringLiteral("en"));
    writeIdentifier(xml, 1, QStringLiteral("Russian"), QStringLiteral("ru"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("entries"));
    for (size_t i = 0; i < records.size(); ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), ids[qsizetype(i)]);
        writeTranslation(xml, 0, records[i].english, kvtmlNumberNote(records[i].npp), records[i].transcription,
                         i < grades.size() ? grades[i] : std::nullopt);
        writeTranslation(xml, 1, records[i].russian, {}, {});
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("lessons"));
    xml.writeStartElement(QStringLiteral("container"));
    xml.writeTextElement(QStringLiteral("name"), title);
    xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
    for (const QString &id : ids) {
        xml.writeEmptyElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), id);
    }
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEndDocument();
    if (xml.hasError())
        throw vocab::Failure(QStringLiteral("cannot write: %1").arg(out.errorString()));
}

} // namespace vocab::voctool
