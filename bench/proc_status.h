// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Figures of the running process from /proc and getrusage (Linux): its peak and current
// resident memory, and how often its threads have gone to sleep and been woken.

#include <QtGlobal>

namespace vocab::bench {

// VmHWM of /proc/self/status: the peak resident memory so far, in KiB.
qint64 peakResidentKiB();
// VmRSS of /proc/self/status: the resident memory now, in KiB.
qint64 residentKiB();
// RssAnon: the part of it that is the process's own (heap, stacks), in KiB.
qint64 residentPrivateKiB();
// RssFile: the part of it that is files mapped in (the program's libraries, memory-mapped
// tables), pages the system's file cache holds and shares with every process reading them.
qint64 residentFileKiB();
// The voluntary context switches of every thread of the process, those that have ended
// included: each is one time a thread waited (for an event, a timer, a file) and was woken.
qint64 voluntarySwitches();
// The same for the calling thread alone.
qint64 threadVoluntarySwitches();
// The processor time (user and system) that process PID and its children alive now have used,
// in milliseconds; -1 when PID is not running. Children that have ended are not in it.
double familyCpuMilliseconds(qint64 pid);

} // namespace vocab::bench
