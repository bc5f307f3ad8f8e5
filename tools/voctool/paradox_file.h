#pragma once
// ParadoxFile: one Paradox table file opened for reading through pxlib, its fields and records
// with text decoded from the code page its header names. The index files beside it (.PX, .Xnn,
// .Ynn) are never read: the records are taken in the table's own order.

#include <QString>
#include <QStringDecoder>
#include <QVariant>

#include <optional>
#include <vector>

struct px_doc;

namespace vocab::voctool {

class ParadoxFile {
public:
    // Opens PATH. Fails with a message naming the file when it cannot be opened or is no
    // Paradox table, and when the code page in its header is one we cannot decode.
    explicit ParadoxFile(const QString &path);
    ~ParadoxFile();
    ParadoxFile(const ParadoxFile &) = delete;
    ParadoxFile &operator=(const ParadoxFile &) = delete;

    const QString &path() const { return m_path; }
    // The number of records the header announces; a damaged file may hold fewer.
    int recordCount() const;
    // Index of the field named NAME (without regard to case), or -1.
    int fieldIndex(const QString &name) const;

    // The values of record RECORD (0-based): a QString for a text field, a qint64 for a whole
    // number, a double, a bool for a logical field, an invalid QVariant for a blank field.
    // Fails when the record cannot be read or a text in it is not of the table's code page.
    // REQUIRES: 0 <= record < recordCount().
    std::vector<QVariant> record(int record);

private:
    void readHeader();
    void closeDocument();
    QVariant value(int field, char *data);
    [[noreturn]] void fail(const QString &what) const;

    QString m_path;
    px_doc *m_doc = nullptr;
    int m_codePage = 0;
    QStringDecoder m_decoder;
    QString m_lastError; // what pxlib reported last
    std::vector<int> m_offsets; // of each field in a record
    std::vector<char> m_buffer;
    qint64 m_fileSize = 0;
};

} // namespace vocab::voctool
