// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/anki_writer.h"

#include "shared/core/failure.h"

namespace vocab::voctool {

void writeAnkiHeader(QIODevice &out)
{
    const QByteArray header = "#separator:tab\n"
                              "#html:false\n"
                              "#columns:Npp\tEnglish\tRussian\tTranscription\n";
    if (out.write(header) != header.size())
        throw vocab::Failure(QStringLiteral("cannot write: %1").arg(out.errorString()));
}

} // namespace vocab::voctool
