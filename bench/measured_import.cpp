// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/measured_import.h"

#include "bench/measured_process.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <stdexcept>

namespace vocab::bench {

void measureImports(benchmark::State &state, const std::string &voctool, const std::string &list, int expected,
                    const char *input)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir work;
        const std::string base = QDir(work.path()).filePath(QStringLiteral("base")).toStdString();
        if (runMeasured({voctool, "create", base}).status != 0)
            throw std::runtime_error("voctool create failed");
        state.ResumeTiming();
        const ProcessMeasure run = runMeasured({voctool, "import", base, list}, input);
        if (run.status != expected)
            state.SkipWithError(("voctool import exited " + std::to_string(run.status)).c_str());
        state.counters["peak_MiB"] = double(run.peakKiB) / 1024.0;
    }
}

} // namespace vocab::bench
