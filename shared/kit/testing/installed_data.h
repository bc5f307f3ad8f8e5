// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// InstalledData: a small stand-in for the data installed with the programs, in the layout
// installedDataDirectory() has: read.me, shapes/0.jpg..31.jpg and a three-pair words.tsv.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vocab::kit::testing {

class InstalledData {
public:
    // In a temporary directory of its own, removed at the end.
    InstalledData();
    // In DIRECTORY (made when missing), such as PREFIX/share/vocab beside a copy of a program.
    explicit InstalledData(const QString &directory);

    QString path() const { return m_path; }
    // The word list's pairs, in the lines baseLines() gives for a base made from it.
    static QByteArray wordLines();
    static QByteArray readMe();
    // Removes the sample word list, so that laying out a base from it fails.
    void removeWordList() const;

private:
    void write() const;

    std::unique_ptr<QTemporaryDir> m_temporary; // null in a directory that is not ours
    QString m_path;
};

// The word table of BASE, a line a record in the order of "numpp": Npp, English, Russian and
// transcription separated by tabs, as the kit's word list holds them; empty when there is none.
QByteArray baseLines(const QString &base);

} // namespace vocab::kit::testing
