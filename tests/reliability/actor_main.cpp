// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// reliability_actor: one program of a multi-process test, in the role its first argument names.

#include "tests/reliability/actor_roles.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::map<QString, std::function<int(const QStringList &)>> roles{
        {QStringLiteral("writer"), vocab::reliability::runWriter},
        {QStringLiteral("reader"), vocab::reliability::runReader},
        {QStringLiteral("toggler"), vocab::reliability::runToggler},
        {QStringLiteral("locker"), vocab::reliability::runLocker},
        {QStringLiteral("opener"), vocab::reliability::runOpener},
    };
    const auto role = arguments.isEmpty() ? roles.end() : roles.find(arguments.first());
    if (role == roles.end()) {
        std::fputs("usage: reliability_actor writer|reader|toggler|locker|opener ARGS...\n", stderr);
        return 2;
    }
    try {
        return role->second(arguments.mid(1));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "error: %s\n", failure.what());
        return 1;
    }
}
