// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/paradox_writer.h"

#include <QFile>
#include <QStringEncoder>

// pxlib's header declares no C linkage of its own.
extern "C" {
#include <paradox.h>
}

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace vocab::store::testing {

namespace {

// Writes Paradox tables through pxlib. The word and option writers turn their data into rows of
// variants, with text already encoded to bytes, and writeParadoxTable lays each row out field by
// field in one record buffer that pxlib appends to the file. Errors pxlib reports reach this
// handler and leave as exceptions, as does text the code page cannot hold.
void throwError(pxdoc_t *, int, const char *message, void *)
{
    throw std::runtime_error(std::string("pxlib: ") + message);
}

QByteArray encoded(const QString &text, int codePage)
{
    QStringEncoder encoder(codePage == 866 ? "IBM866" : "windows-1251");
    // encode() gives a proxy that converts only when it becomes a QByteArray, so the named type is
    // needed: with auto, hasError() would be asked before the conversion ran.
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw std::runtime_error("text does not fit the code page");
    return bytes;
}

void putValue(pxdoc_t *doc, char *data, const ParadoxField &field, const QVariant &value)
{
    if (!value.isValid())
        return; // a zeroed field is blank
    if (field.type == pxfAlpha) {
        QByteArray bytes = value.toByteArray();
        PX_put_data_alpha(doc, data, field.length, bytes.data());
    } else if (field.type == pxfShort) {
        PX_put_data_short(doc, data, field.length, short(value.toInt()));
    } else if (field.type == pxfLogical) {
        PX_put_data_byte(doc, data, field.length, char(value.toBool() ? 1 : 0));
    } else if (field.type == pxfNumber) {
        PX_put_data_double(doc, data, field.length, value.toDouble());
    } else {
        // Takes every type not named above, pxfLong among them.
        PX_put_data_long(doc, data, field.length, value.toInt());
    }
}

} // namespace

void writeParadoxTable(const QString &path, const std::vector<ParadoxField> &fields, int codePage,
                       const std::vector<std::vector<QVariant>> &rows)
{
    static std::once_flag booted;
    // PX_boot sets up the library for the whole process, so it runs once however many tables are
    // written.
    std::call_once(booted, PX_boot);
    pxdoc_t *doc = PX_new2(throwError, nullptr, nullptr, nullptr);
    // pxlib owns the field list from here and frees it with the document.
    auto *list = static_cast<pxfield_t *>(doc->malloc(doc, sizeof(pxfield_t) * fields.size(), "fields"));
    for (size_t i = 0; i < fields.size(); ++i) {
        // The name is copied with the document's allocator because pxlib frees it along with the
        // list; a pointer into the QByteArray could not be freed that way.
        list[i].px_fname = PX_strdup(doc, fields[i].name.constData());
        list[i].px_ftype = fields[i].type;
        list[i].px_flen = fields[i].length;
        list[i].px_fdc = 0;
    }
    if (PX_create_file(doc, list, int(fields.size()), QFile::encodeName(path).constData(), pxfFileTypNonIndexDB) < 0)
        throw std::runtime_error("pxlib cannot create the table");
    PX_set_value(doc, "codepage", float(codePage));
    // The record size is known only once the file has been created from the field list.
    std::vector<char> record(size_t(PX_get_recordsize(doc)));
    for (const auto &row : rows) {
        // putValue leaves a blank field untouched, so without this clearing it would show the
        // previous row's value.
        std::fill(record.begin(), record.end(), '\0');
        int offset = 0;
        for (size_t i = 0; i < fields.size(); ++i) {
            // Values match fields by position, so a row needs at least one value per field. In the
            // word table the fields start at 0, 4, 259 and 359.
            putValue(doc, record.data() + offset, fields[i], row[i]);
            offset += fields[i].length;
        }
        PX_put_record(doc, record.data());
    }
    // The document is closed before PX_delete frees it and the field list.
    PX_close(doc);
    PX_delete(doc);
}

void writeParadoxWordTable(const QString &path, int codePage, const std::vector<WordRecord> &records)
{
    // An empty text becomes an invalid QVariant, which putValue leaves blank.
    const auto text = [codePage](const QString &value) {
        return value.isEmpty() ? QVariant() : QVariant(encoded(value, codePage));
    };
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(records.size());
    for (const WordRecord &record : records) {
        // The order has to follow the field list given below: Npp, Eword, Rword, Trans.
        rows.push_back({record.npp ? QVariant(*record.npp) : QVariant(), text(record.english), text(record.russian),
                        text(record.transcription)});
    }
    writeParadoxTable(
        path, {{"Npp", pxfLong, 4}, {"Eword", pxfAlpha, 255}, {"Rword", pxfAlpha, 100}, {"Trans", pxfAlpha, 100}},
        codePage, rows);
}

void writeParadoxOptionTable(const QString &path, const std::optional<QString> &bl)
{
    std::vector<std::vector<QVariant>> rows;
    // With nullopt the table gets no record; with an empty text it gets one record whose Bl is
    // blank.
    if (bl)
        rows.push_back({bl->isEmpty() ? QVariant() : QVariant(bl->toLatin1())});
    writeParadoxTable(path, {{"Bl", pxfAlpha, 1}}, 1251, rows);
}

} // namespace vocab::store::testing
