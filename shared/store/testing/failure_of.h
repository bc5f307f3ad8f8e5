// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: the message of the failure an action raises.

#include "shared/core/failure.h"

#include <QString>

#include <functional>

namespace vocab::store::testing {

// The message of the vocab::Failure that ACTION throws, or "(no failure)".
inline QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Failure &failure) {
        return failure.message();
    }
    return QStringLiteral("(no failure)");
}

} // namespace vocab::store::testing
