// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// progress_marker PATH ROUNDS WORD...: marks every WORD known, ROUNDS times over, in the progress
// file at PATH, each mark on its own as a strip makes it; then prints "marked".

#include "shared/core/failure.h"
#include "shared/learning/progress_store.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: progress_marker PATH ROUNDS WORD...\n", stderr);
        return 2;
    }
    try {
        vocab::learning::ProgressStore store(args[1]);
        const int rounds = args[2].toInt();
        for (int round = 0; round < rounds; ++round) {
            for (qsizetype i = 3; i < args.size(); ++i)
                store.mark(args[i], true);
        }
    } catch (const vocab::Failure &failure) {
        std::fprintf(stderr, "%s\n", failure.message().toLocal8Bit().constData());
        return 1;
    }
    std::puts("marked");
    return 0;
}
