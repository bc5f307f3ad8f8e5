// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/test_support/no_qt_plugins.h"

#include <QCoreApplication>

namespace vocab::test_support {

NoQtPlugins::NoQtPlugins()
    : m_previous(QCoreApplication::libraryPaths())
{
    QCoreApplication::setLibraryPaths({m_empty.path()});
}

NoQtPlugins::~NoQtPlugins()
{
    QCoreApplication::setLibraryPaths(m_previous);
}

} // namespace vocab::test_support
