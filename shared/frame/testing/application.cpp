// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/testing/application.h"

#include <QApplication>

namespace vocab::frame::testing {

void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "vocab_test";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the test program ends
}

} // namespace vocab::frame::testing
