#pragma once
// The corners of the pictures the strip has shown, so that a picture it shows again costs a look
// at its file instead of a decode.

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace vocab::vocstrip {

// How a picture file stood when it was looked at: its size, and its modification and status
// change times to the millisecond (a file copied or moved over another moves the latter, whatever
// modification time it keeps).
struct PictureFileLook {
    qint64 size = 0;
    qint64 modifiedMs = 0;
    qint64 changedMs = 0;
    bool operator==(const PictureFileLook &other) const = default;
};

// How the file at FILENAME stands now, at the cost of one stat; nothing when no file is there.
std::optional<PictureFileLook> lookAtPictureFile(const QString &fileName);

// Decoded corners by the file they came from: its name and how it stood when it was decoded. A
// file written to or replaced since then no longer matches, so it is decoded again; a file
// written over within the same millisecond at the same size would pass for the old one until it
// changes again. Holds at most MAXENTRIES corners and MAXBYTES of pixels; the corner shown least
// recently makes room first. One thread.
class PictureCache {
public:
    PictureCache(int maxEntries, qsizetype maxBytes);

    // The corner kept for FILENAME as it stood at LOOK, or a null image. A corner kept for
    // the name at another look is stale and is dropped.
    QImage find(const QString &fileName, const PictureFileLook &look);
    // Keeps CORNER for FILENAME at LOOK, in place of what was kept for the name. A corner
    // larger than MAXBYTES is not kept.
    void insert(const QString &fileName, const PictureFileLook &look, const QImage &corner);

    int entries() const { return int(m_entries.size()); }
    qsizetype bytes() const { return m_bytes; }

private:
    struct Entry {
        QString fileName;
        PictureFileLook look;
        QImage corner;
        quint64 lastShown = 0;
    };
    void erase(std::vector<Entry>::iterator entry);
    std::vector<Entry>::iterator entryFor(const QString &fileName);

    int m_maxEntries;
    qsizetype m_maxBytes;
    std::vector<Entry> m_entries;
    qsizetype m_bytes = 0;
    quint64 m_shown = 0; // a clock of finds and inserts, for the least recently shown
};

} // namespace vocab::vocstrip
