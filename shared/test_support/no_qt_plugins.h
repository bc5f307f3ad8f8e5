// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NoQtPlugins: for as long as it lives, Qt finds no plugin it has not loaded yet (its plugin
// folders are one empty folder of its own), as on a machine where they are not installed.

#include <QStringList>
#include <QTemporaryDir>

namespace vocab::test_support {

class NoQtPlugins {
public:
    NoQtPlugins();
    ~NoQtPlugins();
    NoQtPlugins(const NoQtPlugins &) = delete;
    NoQtPlugins &operator=(const NoQtPlugins &) = delete;

private:
    QTemporaryDir m_empty;
    QStringList m_previous;
};

} // namespace vocab::test_support
