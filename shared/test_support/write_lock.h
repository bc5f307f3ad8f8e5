// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file held as a program writing it holds it, for tests of readers that shut writers out.

#include <QString>

namespace vocab::test_support {

// A write lock over the whole file at PATH, taken on an open file description of its own, so it
// shuts out every other open of the file, this process's too; held until destroyed. Fails the
// test when the file cannot be opened or locked.
class WriteLock {
public:
    explicit WriteLock(const QString &path);
    ~WriteLock();
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

private:
    int m_descriptor = -1;
};

} // namespace vocab::test_support
