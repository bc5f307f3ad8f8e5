#pragma once
// Test helper: decodes a JPEG file with libjpeg's own decoder, the one the picture strip uses,
// so a test sees a picture exactly as the strip will.

#include <QImage>
#include <QString>

namespace vocab::demo::testing {

struct DecodedJpeg {
    bool ok = false;
    QString error;     // the decoder's message when not ok
    int components = 0; // colour components in the file: 3 for a colour JPEG
    QImage image;      // the decoded pixels, RGB32
};

DecodedJpeg decodeJpeg(const QString &path);

} // namespace vocab::demo::testing
