// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A scratch file for fuzz targets whose reader takes a file name rather than bytes: made once at
// initialisation, in memory (/dev/shm) where there is one so that each input costs no disk write,
// and rewritten with each input.

#include "tests/fuzz/fuzz_check.h"

#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace vocab::fuzz {

class ScratchFile {
public:
    // PATTERN is the file's name, with XXXXXX where the unique part goes.
    explicit ScratchFile(const QString &pattern)
    {
        const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                         : QDir::tempPath();
        m_file = std::make_unique<QTemporaryFile>(folder + u'/' + pattern);
        require(m_file->open(), "a scratch file can be made");
    }

    // Replaces the file's content with CONTENT, flushed so that a reader opening it by name sees it.
    void rewrite(QByteArrayView content)
    {
        require(m_file->resize(0) && m_file->seek(0), "the scratch file can be emptied");
        require(m_file->write(content.data(), content.size()) == content.size() && m_file->flush(),
                "the scratch file can be written");
    }

    QString fileName() const { return m_file->fileName(); }

private:
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace vocab::fuzz
