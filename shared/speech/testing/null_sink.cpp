// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/speech/testing/null_sink.h"

#include "shared/test_support/process_run.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace vocab::speech::testing {

namespace {

// The sink's format: what flite speaks in, 16-bit mono at 16 kHz.
constexpr int kRate = 16000;
// Two bytes for each 16-bit sample of the one channel: 16000 * 2 = 32000.
constexpr int kBytesPerSecond = kRate * 2;
const QString kSinkName = QStringLiteral("vocab_null");
// Given to the player and the recorder alike, and equal to the sink's own format. Raw data has no
// header, so a place in the recording follows from its bytes alone.
const QStringList kFormat = {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                             QStringLiteral("--channels=1")};
// A sample louder than this is sound: a thousandth of full scale is far below any voice.
const QString kWhisper = QStringLiteral("0.1%");

// Polls CONDITION every 20 ms until it holds or MS have passed; returns whether it held.
template <class Condition>
bool waitFor(Condition condition, int ms)
{
    // The condition is tried before the clock is looked at, so it is tested at least once. A slow
    // condition can make the wait longer than MS.
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// The number sox's statistics give after NAME, or 0 where they have none (an empty stretch).
double statistic(const QString &stats, const QString &name)
{
    // The name is escaped to be matched literally, and must begin a line of the statistics. A line
    // "Min level  -0.25" gives -0.25.
    const QRegularExpression line(QStringLiteral("^%1\\s+(-?[0-9.]+)").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(stats);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

// Asks the process to end and kills it only if it is still there after 5 seconds. A process that
// was not started, or has already ended, is left alone.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

// Returns nullptr with WHY set when a tool is missing, the folder cannot be made or the server
// does not come up. Once the server answers, a sink is returned even if its recording fails, which
// is then reported as a test failure.
std::unique_ptr<NullSink> NullSink::start(QString &why)
{
    for (const char *tool : {"pulseaudio", "pactl", "pacat", "parec"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            why = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return nullptr;
        }
    }
    std::unique_ptr<NullSink> sink(new NullSink);
    if (!sink->m_dir.isValid() || !QDir().mkpath(sink->path(QStringLiteral("run")))) {
        why = QStringLiteral("no scratch folder for the audio server");
        return nullptr;
    }
    // A user's server of its own (also where the tests run as root), which loads nothing but
    // the null sink and its socket, and never ends by itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The server's runtime files and home are put in the scratch folder, apart from those of a
    // sound server the user may be running.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), sink->path(QStringLiteral("run")));
    environment.insert(QStringLiteral("HOME"), sink->m_dir.path());
    // An inherited value would name another server to PulseAudio's programs.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    sink->m_server.setProcessEnvironment(environment);
    // The server logs to its standard error; merged, the log reaches the file that is read below
    // when the start fails.
    sink->m_server.setProcessChannelMode(QProcess::MergedChannels);
    sink->m_server.setStandardOutputFile(sink->path(QStringLiteral("pulseaudio.log")));
    sink->m_server.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
         QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=%1 format=s16le rate=%2 channels=1").arg(kSinkName).arg(kRate),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1")
             .arg(sink->path(QStringLiteral("pulse.sock")))});
    // Used twice below: it cuts the wait short when the server dies early, and then keeps that
    // from counting as being up.
    const auto ended = [&] { return sink->m_server.state() != QProcess::Running; };
    const bool up = sink->m_server.waitForStarted(10000) && waitFor([&] { return ended() || sink->answers(); }, 20000)
        && !ended();
    if (!up) {
        // Stopped before the log is read, so that its last lines are in it.
        stop(sink->m_server);
        QFile log(sink->path(QStringLiteral("pulseaudio.log")));
        (void)log.open(QIODevice::ReadOnly);
        // The end of the log is enough to tell the reason, so at most its last 600 bytes are
        // quoted.
        why = QStringLiteral("pulseaudio did not start: %1").arg(QString::fromUtf8(log.readAll().right(600)));
        return nullptr;
    }
    // Plays zero samples without end. They are silence, so they add nothing to the levels measured
    // for other sounds.
    QProcess *silence = sink->startClient(
        QStringLiteral("pacat"),
        QStringList{QStringLiteral("--playback"), QStringLiteral("--device=%1").arg(kSinkName)} + kFormat);
    silence->setStandardInputFile(QStringLiteral("/dev/zero"));
    // The sink's monitor gives back what is played into it. The short latency keeps the file close
    // behind the sound, so its length can serve as a clock.
    QProcess *recorder = sink->startClient(
        QStringLiteral("parec"),
        QStringList{QStringLiteral("--device=%1.monitor").arg(kSinkName), QStringLiteral("--latency-msec=20")}
            + kFormat);
    recorder->setStandardOutputFile(sink->path(QStringLiteral("recording.raw")));
    // Started only now because QProcess applies the redirections to files when it starts a
    // program.
    for (QProcess *client : {silence, recorder})
        client->start();
    // With the server up, a recording that does not grow is a fault of the test's own.
    if (!silence->waitForStarted(10000) || !recorder->waitForStarted(10000) || !sink->waitUntilRecorded(0.2)) {
        // The folder would otherwise be deleted with the sink, and the logs with it.
        sink->m_dir.setAutoRemove(false);
        ADD_FAILURE() << "the null sink's recording does not grow; the logs stay in "
                      << sink->m_dir.path().toStdString();
    }
    return sink;
}

NullSink::~NullSink()
{
    // The clients end first, while the server they are connected to is still there.
    for (auto &client : m_clients)
        stop(*client);
    stop(m_server);
}

QString NullSink::server() const
{
    // The same socket path that start() gives to the server's protocol module; the two must stay
    // equal.
    return QStringLiteral("unix:") + path(QStringLiteral("pulse.sock"));
}

// Only prepares the client; the caller sets its files and starts it. The pointer returned stays
// owned by m_clients, and remains good when the list grows because the list holds pointers to the
// processes.
QProcess *NullSink::startClient(const QString &program, const QStringList &arguments)
{
    auto client = std::make_unique<QProcess>();
    client->setProgram(program);
    client->setArguments(QStringList{QStringLiteral("--server=%1").arg(server())} + arguments);
    client->setStandardErrorFile(path(program + QStringLiteral(".log")));
    m_clients.push_back(std::move(client));
    return m_clients.back().get();
}

bool NullSink::answers() const
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=%1").arg(server()), QStringLiteral("info")});
    // A pactl that cannot start, hangs for 5 seconds, crashes or reports an error counts as no
    // answer, and start() then asks again.
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

double NullSink::recordedSeconds() const
{
    // 48000 bytes are 1.5 seconds. A file that does not exist yet has size 0 and so counts as 0
    // seconds.
    return double(QFile(path(QStringLiteral("recording.raw"))).size()) / kBytesPerSecond;
}

bool NullSink::waitUntilRecorded(double seconds) const
{
    // The recording grows with the clock: it stalls only where something has failed.
    while (recordedSeconds() < seconds) {
        // Each growth starts a new limit of 10 seconds, so a long stretch can be waited for, while
        // a recording that stands still for that long ends the wait with false.
        const double before = recordedSeconds();
        if (!waitFor([&] { return recordedSeconds() > before; }, 10000))
            return false;
    }
    return true;
}

Sound NullSink::measure(double from, double to) const
{
    const QStringList stretch = {QStringLiteral("-t"),
                                 QStringLiteral("raw"),
                                 QStringLiteral("-r"),
                                 QString::number(kRate),
                                 QStringLiteral("-e"),
                                 QStringLiteral("signed"),
                                 QStringLiteral("-b"),
                                 QStringLiteral("16"),
                                 QStringLiteral("-c"),
                                 QStringLiteral("1"),
                                 path(QStringLiteral("recording.raw")),
                                 QStringLiteral("-n"),
                                 QStringLiteral("trim"),
                                 QStringLiteral("%1s").arg(qint64(from * kRate)),
                                 QStringLiteral("=%1s").arg(qint64(to * kRate))};
    // The "-n" means no audio is written; sox prints its statistics on standard error, which is
    // why err is read below. In the second run the silence effect trims only the front, so the
    // stretch is reversed to trim its end as well. It stays reversed, which does not change its
    // length.
    const auto whole = vocab::test_support::runProcess(QStringLiteral("sox"),
                                                       stretch + QStringList{QStringLiteral("stats")});
    // The sound within it: the stretch cut to its first and last samples above a whisper.
    const auto sound = vocab::test_support::runProcess(
        QStringLiteral("sox"),
        stretch
            + QStringList{QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("1s"), kWhisper,
                          QStringLiteral("reverse"), QStringLiteral("silence"), QStringLiteral("1"),
                          QStringLiteral("1s"), kWhisper, QStringLiteral("stats")});
    for (const auto *run : {&whole, &sound})
        EXPECT_EQ(run->exitCode, 0) << "sox: " << run->err.toStdString();
    // The peak is the larger swing to either side: levels of 0.3 and -0.4 give 0.4. The length
    // includes pauses within the sound, and is 0 when nothing rises above the whisper.
    return {
        std::max(statistic(whole.err, QStringLiteral("Max level")), -statistic(whole.err, QStringLiteral("Min level"))),
        statistic(sound.err, QStringLiteral("Length s"))};
}

} // namespace vocab::speech::testing
