// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the editor's window comes up: the editor opens at its designed place, and the strips keep
// clear of it at their first start, so both sides read it from here.

#include <QRect>

namespace vocab::frame {

// The editor's window as designed (outer rectangle).
inline constexpr QRect kEditorDesignRect{224, 172, 544, 374};

} // namespace vocab::frame
