// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/paradox_file.h"

#include "shared/core/failure.h"

#include <QFile>
#include <QFileInfo>

// pxlib's header declares no C linkage of its own.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

namespace vocab::voctool {

using vocab::Failure;

namespace {

// pxlib's sentences name no file and say nothing a user can act on: our own checks say what is
// wrong before pxlib could.
void ignoreError(pxdoc_t *, int, const char *, void *)
{
}

bool isAllZero(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == '\0'; });
}

// The name Qt knows a DOS or Windows code page by, as Paradox headers number them.
QByteArray codePageName(int codePage)
{
    if (codePage >= 1250 && codePage <= 1258)
        return "windows-" + QByteArray::number(codePage);
    return "IBM" + QByteArray::number(codePage);
}

} // namespace

ParadoxFile::ParadoxFile(const QString &path)
    : m_path(path)
    , m_file(path)
{
    try {
        open();
    } catch (...) {
        closeDocument();
        throw;
    }
}

void ParadoxFile::open()
{
    if (!QFileInfo(m_path).isFile())
        fail(QStringLiteral("no such file"));
    if (!m_file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("it cannot be opened (%1)").arg(m_file.errorString()));
    m_fileSize = m_file.size();
    const QByteArray head = m_file.read(kParadoxHeaderBytes);
    if (head.startsWith("SQLite format 3"))
        throw Failure(QStringLiteral("%1 is already a word table of this kit, not a Paradox table: use its directory "
                                     "as the word base as it is")
                          .arg(m_path));
    try {
        m_header = checkParadoxHeader(head, m_fileSize);
    } catch (const Failure &failure) {
        fail(failure.message());
    }
    // pxlib would spin on the blocks of such a table for ever, so it never sees one.
    if (m_header.passwordProtected)
        throw Failure(
            QStringLiteral("%1 is protected by a password: open it in Paradox and save it without one").arg(m_path));

    const QByteArray codePage = codePageName(m_header.codePage);
    m_decoder = QStringDecoder(codePage.constData(), QStringDecoder::Flag::Stateless);
    if (!m_decoder.isValid())
        fail(QStringLiteral("its text is in code page %1, which cannot be decoded; save the table in "
                            "Windows-1251 or DOS 866 and try again")
                 .arg(m_header.codePage));
    try {
        m_layout = layParadoxBlocks(m_file, m_header, m_fileSize);
    } catch (const Failure &failure) {
        fail(failure.message());
    }
    int offset = 0;
    for (const ParadoxFieldInfo &field : m_header.fields) {
        m_offsets.push_back(offset);
        offset += field.length;
    }
    makePxlibDocument();
}

// pxlib decodes the numbers of a record but never opens the file: it would trust every number of
// the header, and says what it finds odd on the terminal in sentences that name no file.
void ParadoxFile::makePxlibDocument()
{
    static std::once_flag booted;
    std::call_once(booted, PX_boot);
    m_doc = PX_new3(ignoreError, nullptr, nullptr, nullptr, nullptr);
    if (!m_doc)
        fail(QStringLiteral("out of memory"));
    m_doc->warnings = px_false;
}

ParadoxFile::~ParadoxFile()
{
    closeDocument();
}

void ParadoxFile::closeDocument()
{
    if (!m_doc)
        return;
    PX_delete(m_doc);
    m_doc = nullptr;
}

int ParadoxFile::fieldIndex(const QString &name) const
{
    for (size_t i = 0; i < m_header.fields.size(); ++i) {
        if (QString::fromLatin1(m_header.fields[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QByteArray ParadoxFile::recordBytes(const ParadoxBlock &block, int index)
{
    const qint64 offset = m_header.blockOffset(block.number) + kParadoxBlockHeadSize
        + qint64(index) * m_header.recordSize;
    QByteArray bytes;
    if (m_file.seek(offset))
        bytes = m_file.read(m_header.recordSize);
    if (bytes.size() != m_header.recordSize)
        throw Failure(QStringLiteral("it lies past the end of the file, which is cut short"));
    return bytes;
}

std::vector<QVariant> ParadoxFile::record(const ParadoxBlock &block, int index, BlankRecords blankRecords)
{
    QByteArray bytes = recordBytes(block, index);
    // Where a record always holds something, zero bytes from end to end are a block wiped by
    // damage; the records on either side of such a run may have lost their ends to it too.
    if (blankRecords == BlankRecords::Allowed)
        return values(bytes);
    if (isAllZero(bytes))
        throw Failure(QStringLiteral("its bytes are all zero: the block it lies in is damaged"));
    if (index + 1 < block.recordCount && bytes.endsWith('\0') && isAllZero(recordBytes(block, index + 1)))
        throw Failure(QStringLiteral("the bytes after it are all zero, so it may be cut short: the block it lies in "
                                     "is damaged"));
    if (index > 0 && bytes.startsWith('\0') && isAllZero(recordBytes(block, index - 1)))
        throw Failure(QStringLiteral("the bytes before it are all zero, so it may have lost its start: the block it "
                                     "lies in is damaged"));
    return values(bytes);
}

std::vector<QVariant> ParadoxFile::values(QByteArray &bytes)
{
    std::vector<QVariant> values;
    values.reserve(m_offsets.size());
    for (int field = 0; field < int(m_offsets.size()); ++field)
        values.push_back(value(field, bytes.data() + m_offsets[size_t(field)]));
    return values;
}

QVariant ParadoxFile::value(int field, char *data)
{
    // The header check summed the lengths up to the record's size, so no read leaves the record.
    const ParadoxFieldInfo &info = m_header.fields[size_t(field)];
    const int length = info.length;
    // Paradox leaves a blank field all zero bytes; pxlib would read a blank number as its
    // smallest value.
    if (isAllZero(QByteArrayView(data, length)))
        return {};
    switch (info.type) {
    case pxfAlpha: {
        // Read the bytes ourselves: pxlib would stop at the first zero byte anyway, and the
        // decoding is ours so that a byte outside the code page is reported, not guessed.
        const char *end = static_cast<const char *>(std::memchr(data, '\0', size_t(length)));
        const QByteArray bytes(data, end ? end - data : length);
        // Paradox fills a text's field with zero bytes after it.
        if (end && !isAllZero(QByteArrayView(end, data + length)))
            throw Failure(QStringLiteral("field %1 holds bytes after the end of its text: the record is damaged")
                              .arg(QString::fromLatin1(info.name)));
        if (bytes.isEmpty())
            return {};
        const QString text = m_decoder.decode(bytes);
        if (m_decoder.hasError()) {
            m_decoder.resetState();
            throw Failure(QStringLiteral("field %1 holds bytes that are not text of code page %2")
                              .arg(QString::fromLatin1(info.name))
                              .arg(m_header.codePage));
        }
        return text;
    }
    case pxfShort: {
        short number = 0;
        return PX_get_data_short(m_doc, data, length, &number) > 0 ? QVariant(qint64(number)) : QVariant();
    }
    case pxfLong:
    case pxfAutoInc: {
        long number = 0;
        return PX_get_data_long(m_doc, data, length, &number) > 0 ? QVariant(qint64(number)) : QVariant();
    }
    case pxfNumber:
    case pxfCurrency: {
        double number = 0;
        return PX_get_data_double(m_doc, data, length, &number) > 0 ? QVariant(number) : QVariant();
    }
    case pxfLogical: {
        char flag = 0;
        return PX_get_data_byte(m_doc, data, length, &flag) > 0 ? QVariant(flag != 0) : QVariant();
    }
    default:
        throw Failure(QStringLiteral("field %1 has a type (%2) that holds no text or number")
                          .arg(QString::fromLatin1(info.name))
                          .arg(info.type));
    }
}

void ParadoxFile::fail(const QString &what) const
{
    throw Failure(QStringLiteral("%1: %2").arg(m_path, what));
}

} // namespace vocab::voctool
