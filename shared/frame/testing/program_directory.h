// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ProgramDirectory: the working directory of a program under test. The programs read the
// locator file "alias.dat", the help text "read.me" and the pictures of "shapes" from their
// current directory; a ProgramDirectory is the current directory for as long as it lives and
// gives the previous one back at its end. What it cannot do (enter the directory, write a
// file) is a fatal failure of the running test.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vocab::frame::testing {

class ProgramDirectory {
public:
    // A fresh temporary directory, removed at the end.
    ProgramDirectory();
    // DIRECTORY itself, such as a word base's own directory; it must outlive this object.
    explicit ProgramDirectory(const QString &directory);
    ~ProgramDirectory();
    ProgramDirectory(const ProgramDirectory &) = delete;
    ProgramDirectory &operator=(const ProgramDirectory &) = delete;

    QString path() const { return m_path; }
    // The absolute path of NAME, given relative to the directory.
    QString filePath(const QString &name) const;

    // Makes BYTES the whole content of the file NAME.
    void writeFile(const QString &name, const QByteArray &bytes) const;
    // Writes the locator file naming DATABASENAME as the programs read it: one line of
    // Windows-1251 text ending in CR LF. A name the code page cannot hold fails the test.
    void writeLocator(const QString &databaseName) const;

private:
    void enter() const;

    std::unique_ptr<QTemporaryDir> m_temporary; // null when the directory is not ours
    QString m_path;
    QString m_previous;
};

} // namespace vocab::frame::testing
