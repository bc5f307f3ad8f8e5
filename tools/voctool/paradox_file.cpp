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

void recordError(pxdoc_t *, int, const char *message, void *data)
{
    *static_cast<QString *>(data) = QString::fromLocal8Bit(message);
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
{
    if (!QFileInfo(path).isFile())
        fail(QStringLiteral("no such file"));
    static std::once_flag booted;
    std::call_once(booted, PX_boot);
    m_doc = PX_new3(recordError, nullptr, nullptr, nullptr, &m_lastError);
    if (!m_doc)
        fail(QStringLiteral("out of memory"));
    // A header that disagrees with its blocks shows up as records that cannot be read; pxlib's
    // own warning on the terminal would only repeat it.
    m_doc->warnings = px_false;
    if (PX_open_file(m_doc, QFile::encodeName(path).constData()) < 0) {
        PX_delete(m_doc);
        fail(QStringLiteral("not a Paradox table (%1)").arg(m_lastError));
    }
    try {
        readHeader();
    } catch (...) {
        closeDocument();
        throw;
    }
}

void ParadoxFile::readHeader()
{
    m_codePage = m_doc->px_head->px_doscodepage;
    m_decoder = QStringDecoder(codePageName(m_codePage).constData(), QStringDecoder::Flag::Stateless);
    if (!m_decoder.isValid())
        fail(QStringLiteral("its text is in code page %1, which cannot be decoded; save the table in "
                            "Windows-1251 or DOS 866 and try again")
                 .arg(m_codePage));

    int offset = 0;
    const pxfield_t *fields = PX_get_fields(m_doc);
    for (int i = 0; i < PX_get_num_fields(m_doc); ++i) {
        m_offsets.push_back(offset);
        offset += fields[i].px_flen;
    }
    m_buffer.resize(size_t(PX_get_recordsize(m_doc)));
    m_fileSize = QFileInfo(m_path).size();
}

ParadoxFile::~ParadoxFile()
{
    closeDocument();
}

void ParadoxFile::closeDocument()
{
    PX_close(m_doc);
    PX_delete(m_doc);
}

int ParadoxFile::recordCount() const
{
    return PX_get_num_records(m_doc);
}

int ParadoxFile::fieldIndex(const QString &name) const
{
    const pxfield_t *fields = PX_get_fields(m_doc);
    for (int i = 0; i < PX_get_num_fields(m_doc); ++i) {
        if (QString::fromLatin1(fields[i].px_fname).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::vector<QVariant> ParadoxFile::record(int record)
{
    int deleted = 0;
    pxdatablockinfo_t block;
    m_lastError.clear();
    if (!PX_get_record2(m_doc, record, m_buffer.data(), &deleted, &block))
        throw Failure(m_lastError.isEmpty() ? QStringLiteral("it cannot be read") : m_lastError);
    // pxlib reads a block cut short by the end of the file as if it were whole.
    if (block.recordpos + qint64(m_buffer.size()) > m_fileSize)
        throw Failure(QStringLiteral("it lies past the end of the file, which is cut short"));
    std::vector<QVariant> values;
    for (int field = 0; field < int(m_offsets.size()); ++field)
        values.push_back(value(field, m_buffer.data() + m_offsets[size_t(field)]));
    return values;
}

QVariant ParadoxFile::value(int field, char *data)
{
    const pxfield_t &info = PX_get_fields(m_doc)[field];
    // Paradox leaves a blank field all zero bytes; pxlib would read a blank number as its
    // smallest value.
    if (std::all_of(data, data + info.px_flen, [](char byte) { return byte == '\0'; }))
        return {};
    switch (info.px_ftype) {
    case pxfAlpha: {
        // Read the bytes ourselves: pxlib would stop at the first zero byte anyway, and the
        // decoding is ours so that a byte outside the code page is reported, not guessed.
        const char *end = static_cast<const char *>(std::memchr(data, '\0', size_t(info.px_flen)));
        const QByteArray bytes(data, end ? end - data : info.px_flen);
        if (bytes.isEmpty())
            return {};
        const QString text = m_decoder.decode(bytes);
        if (m_decoder.hasError()) {
            m_decoder.resetState();
            throw Failure(QStringLiteral("field %1 holds bytes that are not text of code page %2")
                              .arg(QString::fromLatin1(info.px_fname))
                              .arg(m_codePage));
        }
        return text;
    }
    case pxfShort: {
        short number = 0;
        return PX_get_data_short(m_doc, data, info.px_flen, &number) > 0 ? QVariant(qint64(number)) : QVariant();
    }
    case pxfLong:
    case pxfAutoInc: {
        long number = 0;
        return PX_get_data_long(m_doc, data, info.px_flen, &number) > 0 ? QVariant(qint64(number)) : QVariant();
    }
    case pxfNumber:
    case pxfCurrency: {
        double number = 0;
        return PX_get_data_double(m_doc, data, info.px_flen, &number) > 0 ? QVariant(number) : QVariant();
    }
    case pxfLogical: {
        char flag = 0;
        return PX_get_data_byte(m_doc, data, info.px_flen, &flag) > 0 ? QVariant(flag != 0) : QVariant();
    }
    default:
        throw Failure(QStringLiteral("field %1 has a type (%2) that holds no text or number")
                          .arg(QString::fromLatin1(info.px_fname))
                          .arg(int(info.px_ftype)));
    }
}

void ParadoxFile::fail(const QString &what) const
{
    throw Failure(QStringLiteral("%1: %2").arg(m_path, what));
}

} // namespace vocab::voctool
