// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FileIdentity: which file stands at a path and how it stood when it was looked at - device and
// inode, size and change times. Two looks that agree mean that nobody replaced the file or wrote
// to it in between, so a connection to it and all it has cached of it are still good.

#include <QString>

#include <cstdint>
#include <optional>

namespace vocab {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0; // status change: a copy that keeps the modification time moves it

    // The same file, whatever was written to it since. Where the system has no inodes (Windows,
    // where an open file cannot be replaced) every look finds the same file.
    bool isSameFile(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileIdentity &other) const = default;
};

// How the file at PATH stands now, at the cost of one stat; nothing when no file is there.
std::optional<FileIdentity> fileIdentity(const QString &path);

} // namespace vocab
