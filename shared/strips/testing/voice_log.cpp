// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/testing/voice_log.h"

#include <memory>

namespace vocab::strip_tick::testing {

namespace {

// Stands in for a speaking voice: words and stops go into the shared VoiceLog, so the record
// remains after a voice is destroyed.
class LoggedVoice : public WordVoice {
public:
    explicit LoggedVoice(VoiceLog &log)
        : m_log(log)
    {
    }
    void say(const QString &word) override { m_log.said.append(word); }
    void stop() override { ++m_log.stops; }

private:
    VoiceLog &m_log;
};

} // namespace

VoiceMaker VoiceLog::maker()
{
    // Counts when a voice is made, not when maker() is called.
    return [this]() -> std::unique_ptr<WordVoice> {
        ++made;
        return std::make_unique<LoggedVoice>(*this);
    };
}

} // namespace vocab::strip_tick::testing
