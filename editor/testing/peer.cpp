// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/testing/peer.h"

#include <QProcess>
#include <QStringList>

namespace vocab::vocedit::testing {

// Runs the program that the VOCEDIT_PEER macro names, waits for it and returns its trimmed output.
QString peerProgram()
{
    return QStringLiteral(VOCEDIT_PEER);
}

QString runPeer(const QString &mode, const QString &database, int position, const QString &number)
{
    QStringList arguments{mode, database, QString::number(position)};
    if (!number.isEmpty())
        arguments << number;
    QProcess peer;
    peer.start(peerProgram(), arguments);
    peer.closeWriteChannel();
    // Also false when the program cannot be started, which gives the same text. A peer still
    // running is killed when the QProcess is destroyed.
    if (!peer.waitForFinished(20000))
        return QStringLiteral("<peer did not end>");
    return QString::fromUtf8(peer.readAllStandardOutput()).trimmed();
}

} // namespace vocab::vocedit::testing
