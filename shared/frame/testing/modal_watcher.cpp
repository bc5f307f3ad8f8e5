// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/testing/modal_watcher.h"

namespace vocab::frame::testing {

ModalWatcher::ModalWatcher()
{
    // The first look comes from the event loop, once the derived user is complete.
    connect(&m_look, &QTimer::timeout, this, [this] { look(); });
    m_look.start(5);
}

} // namespace vocab::frame::testing
