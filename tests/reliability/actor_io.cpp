// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/actor_io.h"

#include <poll.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace vocab::reliability {

void say(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool stopRequested(int waitMs)
{
    pollfd input{0, POLLIN, 0};
    return ::poll(&input, 1, waitMs) > 0;
}

QString readCommand()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return {};
    return QString::fromStdString(line);
}

} // namespace vocab::reliability
