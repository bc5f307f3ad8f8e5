// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// WordVoice: the voice a strip speaks its English words in, with the kit's setting on. A strip
// makes one only then, so that with the setting off no speech engine is loaded.

#include <QString>

#include <functional>
#include <memory>

namespace vocab::strip_tick {

class WordVoice {
public:
    virtual ~WordVoice() = default;
    // Starts speaking WORD and returns at once, the ticks never wait for a voice; a word still
    // being spoken is cut off rather than followed.
    virtual void say(const QString &word) = 0;
    // Cuts off the word being spoken, if any.
    virtual void stop() = 0;
};

// What a strip makes its voice with: the engine's voice, or a test's.
using VoiceMaker = std::function<std::unique_ptr<WordVoice>()>;

// The voice of the kit's speech engine, or nullptr where none works. Said once, on the standard
// error stream; the settings window says it beside the setting, and the ticks say nothing.
std::unique_ptr<WordVoice> makeSpeechVoice();

} // namespace vocab::strip_tick
