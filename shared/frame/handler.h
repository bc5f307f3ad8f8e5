// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one handler wrapper: every event handler of the programs is connected through guarded(),
// so a failure ends the handler and is shown in the error box while the program runs on.

#include <QString>

#include <functional>
#include <utility>

namespace vocab::frame {

// MESSAGE with a full stop added when its last character sorts after "." (empty: unchanged).
QString withFullStop(const QString &message);

// The error box: modal, critical icon, one OK button, caption programTitle(), text
// withFullStop(message). Returns after OK. Once the end of the program has been requested it
// returns at once without showing anything, as the program is going away; so it does while a box
// with the same text is open (messageShowing), as the user has that message before them already.
void showErrorBox(const QString &message);

// Runs HANDLER. A std::exception it throws (vocab::Failure or any other) ends it and is shown in
// the error box; then runGuarded returns normally. The steps done before the throw stay done.
// True when HANDLER ran to its end, false when it failed: a caller that goes on only after a
// step that worked asks this rather than keeping a flag of its own.
bool runGuarded(const std::function<void()> &handler);

// A callable that runs F through runGuarded; connect every handler through it:
//   connect(Button1, &QPushButton::clicked, this, frame::guarded([this] { Button1Click(); }));
template <class F>
auto guarded(F f)
{
    return [f = std::move(f)] { runGuarded(f); };
}

} // namespace vocab::frame
