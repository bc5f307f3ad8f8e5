// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool export DIR [FILE] [--format FORMAT]: the word table as a list that import reads back.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"
#include "tools/voctool/word_export.h"

#include "shared/store/word_base.h"

#include "shared/core/failure.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

using vocab::Failure;

const QCommandLineOption kFormat(QStringLiteral("format"), QStringLiteral("text (the default), kvtml or anki."),
                                 QStringLiteral("FORMAT"), QStringLiteral("text"));

// The format --format names; any other name is a wrong command line.
vocab::voctool::ExportFormat formatNamed(const QString &name)
{
    if (name == u"text")
        return vocab::voctool::ExportFormat::Text;
    if (name == u"kvtml")
        return vocab::voctool::ExportFormat::Kvtml;
    if (name == u"anki")
        return vocab::voctool::ExportFormat::Anki;
    throw vocab::voctool::UsageError(QStringLiteral("unknown format '%1' (text, kvtml or anki)").arg(name));
}

int exportTo(const QStringList &args, const QCommandLineParser &parser)
{
    const QString &directory = args[0];
    const vocab::voctool::ExportFormat format = formatNamed(parser.value(kFormat));
    const std::unique_ptr<vocab::store::WordBase> base = vocab::voctool::existingWordBase(directory);
    if (args.size() < 2 || vocab::voctool::isStandardStream(args[1])) {
        QFile standardOutput;
        if (!standardOutput.open(stdout, QIODevice::WriteOnly))
            throw Failure(QStringLiteral("cannot write to the standard output"));
        vocab::voctool::exportWords(*base, directory, standardOutput, format);
        return vocab::voctool::kDone;
    }
    // The file appears whole or not at all.
    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(args[1], file.errorString()));
    const qint64 written = vocab::voctool::exportWords(*base, directory, file, format);
    if (!file.commit())
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(args[1], file.errorString()));
    vocab::voctool::out() << QStringLiteral("exported %1 records to %2\n").arg(written).arg(args[1]);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration kRegistration{{
    QStringLiteral("export"),
    QStringLiteral("Writes the word table in \"numpp\" order, to FILE or to the standard output: as UTF-8 "
                   "tab-separated lines, a KVTML document or a flashcard program's text import file."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")},
     {QStringLiteral("FILE"),
      QStringLiteral("The file to write (written whole or not at all); - or none: the "
                     "standard output."),
      true}},
    {kFormat},
    exportTo,
}};

} // namespace
