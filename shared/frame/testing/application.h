// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The QApplication every widget test needs, made on first use and kept until the test program
// ends (its platform comes from the test's environment: offscreen under ctest).

namespace vocab::frame::testing {

void ensureApplication();

// A first base for fixtures whose members are widgets: the application exists before them.
struct WithApplication {
    WithApplication() { ensureApplication(); }
};

} // namespace vocab::frame::testing
