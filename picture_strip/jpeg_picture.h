#pragma once
// Decoding the strip's pictures with libjpeg's own decoder, so that a picture it cannot read is
// reported with libjpeg's message number, as the strip's users know it.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace vocstrip {

// What libjpeg may hold beside the picture (a progressive file keeps every coefficient of the
// whole image); a file that needs more fails with libjpeg's own message.
inline constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

// Decodes the top-left corner of DATA, a whole JPEG file, at most LARGEST in size: the whole
// picture when it is no larger. Only the rows of that corner are decoded, and only the columns
// of it go through the inverse DCT and colour conversion, so a photograph of any size costs about
// what a picture of LARGEST does (a progressive file is the exception: libjpeg reads all of it).
// A file libjpeg cannot read throws Failure("JPEG error #N") with libjpeg's msg_code as N;
// damage below the corner goes unnoticed, as those rows are never read.
// REQUIRES: largest is not empty.
QImage decodeJpeg(const QByteArray &data, QSize largest);

} // namespace vocstrip
