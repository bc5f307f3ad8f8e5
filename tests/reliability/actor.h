// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Actor: a test program (reliability_actor) run by a test as a separate process, with its
// output read line by line as it comes.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vocab::reliability {

class Actor {
public:
    // Starts reliability_actor with these arguments (the role first).
    explicit Actor(const QStringList &arguments);
    // Kills the program if it still runs.
    ~Actor();
    Actor(const Actor &) = delete;
    Actor &operator=(const Actor &) = delete;

    // Waits for the next line of output, after those already waited for, that starts with
    // PREFIX, and returns it; fails the test (and returns empty) when the program ends first.
    QString waitForLine(const QString &prefix);
    void send(const QString &line);
    // Closes the program's input, its sign to stop, and waits for it to end.
    void stop();
    // Kills the program (SIGKILL) and waits until it is gone.
    void kill();
    // Waits for the program to end by itself.
    void waitForExit();

    bool exitedNormally() const; // ended by returning from main, not by a signal
    int exitCode() const { return m_process.exitCode(); }
    QString output(); // all of the standard output so far
    QString errors(); // all of the standard error so far

private:
    void readAvailable();

    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
    qsizetype m_scanned = 0; // where waitForLine goes on looking
};

} // namespace vocab::reliability
