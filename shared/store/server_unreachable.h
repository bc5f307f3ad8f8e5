// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The failure of a store whose server cannot be reached now: it is down or restarting, or the
// session was lost on the way. Unlike every other failure it goes away by itself once the
// server is back, so a program that repeats an action on a timer (a strip's tick) tells the
// user once per outage rather than at every try.

#include "shared/core/failure.h"

namespace vocab::store {

class ServerUnreachable : public Failure {
public:
    using Failure::Failure;
};

} // namespace vocab::store
