// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NullSink: an audio server of a test's own, PulseAudio with a null sink as its one output, in a
// scratch folder of its own, and a recording of all that is played into it. The sink is kept
// running by a stream of silence, so that the recording grows with the clock and a stretch of it
// without sound is one the test can measure. Everything stops with the object.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace vocab::speech::testing {

// What sox measured in a stretch of the recording.
struct Sound {
    double maxLevel = 0;     // of the loudest sample, from 0 (silence) to 1 (full scale)
    double soundSeconds = 0; // from the first to the last sample above a whisper
};

class NullSink {
public:
    // Starts the server, the silence and the recording, waiting (with deadlines) until the
    // recording grows (a test failure where it does not). Where the server cannot start,
    // nullptr, and WHY says why.
    static std::unique_ptr<NullSink> start(QString &why);
    ~NullSink();
    NullSink(const NullSink &) = delete;
    NullSink &operator=(const NullSink &) = delete;

    // The server's address, for PULSE_SERVER.
    QString server() const;
    // The seconds recorded so far.
    double recordedSeconds() const;
    // Waits until SECONDS are recorded; false when the recording stops growing for 10 s.
    bool waitUntilRecorded(double seconds) const;
    // What sox measures of the recording from second FROM to second TO.
    Sound measure(double from, double to) const;

private:
    NullSink() = default;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Starts PROGRAM with ARGUMENTS as a client of the server.
    QProcess *startClient(const QString &program, const QStringList &arguments);
    bool answers() const;

    QTemporaryDir m_dir;
    QProcess m_server;
    std::vector<std::unique_ptr<QProcess>> m_clients;
};

} // namespace vocab::speech::testing
