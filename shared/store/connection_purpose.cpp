// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/connection_purpose.h"

namespace vocab::store {

namespace {

// One per program, set by its start-up before the user-interface thread opens anything.
ConnectionPurpose g_purpose = ConnectionPurpose::Writing;

} // namespace

void setConnectionPurpose(ConnectionPurpose purpose)
{
    g_purpose = purpose;
}

ConnectionPurpose connectionPurpose()
{
    return g_purpose;
}

} // namespace vocab::store
