// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures of the navigator bar's buttons, drawn rather than loaded: black shapes on a
// transparent ground, which the style greys out on a disabled button.

#include "editor/navigator_rules.h"

#include <QIcon>

namespace vocab::vocedit {

QIcon navigatorPicture(NavigateButton button);

} // namespace vocab::vocedit
