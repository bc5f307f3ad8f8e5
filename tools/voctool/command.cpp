// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/command.h"

#include <algorithm>

namespace vocab::voctool {

namespace {

// Filled by the registrations before main runs; a function-local static has no order problem
// between the files that register.
std::vector<Command> &registry()
{
    static std::vector<Command> commands;
    return commands;
}

} // namespace

CommandRegistration::CommandRegistration(Command command)
{
    auto &commands = registry();
    const auto place = std::lower_bound(commands.begin(), commands.end(), command.name,
                                        [](const Command &c, const QString &name) { return c.name < name; });
    commands.insert(place, std::move(command));
}

const std::vector<Command> &registeredCommands()
{
    return registry();
}

} // namespace vocab::voctool
