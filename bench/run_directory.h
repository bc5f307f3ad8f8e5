// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RunDirectory: a working directory laid out as the programs expect theirs, in a temporary
// directory: "alias.dat" naming a word base, the demo's "read.me" and the demo's pictures in
// "shapes". It goes away with the object.

#include <QString>
#include <QTemporaryDir>

namespace vocab::bench {

class RunDirectory {
public:
    enum class Base {
        Named,  // alias.dat names the base where it lies (for programs that only read it)
        Copied, // the base is copied into the directory first (for runs that write to it)
    };

    // BASE is the directory of a word base (benchBase). Throws Failure when a file cannot be
    // written or copied.
    RunDirectory(const QString &base, Base use);

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace vocab::bench
