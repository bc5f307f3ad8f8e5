// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the demo pictures at build time: the picture strip's 32 background pictures and its
// default picture.
//   vocab_picture_generator --shapes DIR     writes DIR/0.jpg ... DIR/31.jpg
//   vocab_picture_generator --default FILE   writes the default picture to FILE

#include "demo/default_picture.h"
#include "demo/jpeg_file.h"
#include "demo/shape_pictures.h"
#include "shared/core/failure.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The pictures are pure raster drawing without text, so no window system is needed.
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the picture strip's demo pictures."));
    parser.addHelpOption();
    const QCommandLineOption shapes(QStringLiteral("shapes"),
                                    QStringLiteral("Write the background pictures 0.jpg to 31.jpg into <dir>."),
                                    QStringLiteral("dir"));
    const QCommandLineOption defaultPicture(
        QStringLiteral("default"), QStringLiteral("Write the default picture to <file>."), QStringLiteral("file"));
    parser.addOption(shapes);
    parser.addOption(defaultPicture);
    parser.process(application);
    if (!parser.isSet(shapes) && !parser.isSet(defaultPicture)) {
        std::fputs("vocab_picture_generator: give --shapes DIR, --default FILE or both\n", stderr);
        return 2;
    }

    try {
        if (parser.isSet(shapes)) {
            const QDir folder(parser.value(shapes));
            for (int number = 0; number < vocab::demo::kShapePictureCount; ++number)
                vocab::demo::writeJpeg(vocab::demo::drawShapePicture(number),
                                       folder.filePath(QStringLiteral("%1.jpg").arg(number)));
        }
        if (parser.isSet(defaultPicture))
            vocab::demo::writeJpeg(vocab::demo::drawDefaultPicture(), parser.value(defaultPicture));
    } catch (const vocab::Failure &failure) {
        std::fprintf(stderr, "vocab_picture_generator: %s\n", qPrintable(failure.message()));
        return 1;
    }
    return 0;
}
