// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word bases for the benchmarks: RECORDS records numbered 1..RECORDS ("word<i>", "слово<i>",
// "[wɜːd<i>]"), made with the schema module the first time they are asked for and kept under
// the build tree ($VOCAB_BENCH_CACHE overrides where), so later runs only read them.

#include <QString>

#include <functional>

class QSaveFile;

namespace vocab::bench {

// The directory of the base; made first when it is not there yet.
QString benchBase(int records);

// Where the bases are kept.
QString benchCacheDirectory();

// The path of the file NAME in the bench cache, written by WRITE the first time it is asked for
// or when it holds fewer than LEAST_BYTES; a file is there whole or not at all.
QString cachedBenchFile(const QString &name, qint64 leastBytes, const std::function<void(QSaveFile &file)> &write);

} // namespace vocab::bench
