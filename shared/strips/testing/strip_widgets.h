// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The widgets a strip's word draws show in and switch, outside any window: for tests and
// benchmarks that run the strips' own draws. They must live on the application's thread.

#include "shared/frame/main_window.h"
#include "shared/frame/timer.h"

#include <QLabel>
#include <QLineEdit>

namespace vocab::strip_tick::testing {

struct StripWidgets {
    QLineEdit EDPrev;
    QLabel Label1{QStringLiteral("Label1")};
    QLabel Label2{QStringLiteral("Label2")};
    vocab::frame::Timer Timer1;
    vocab::frame::MainWindow form1;
};

} // namespace vocab::strip_tick::testing
