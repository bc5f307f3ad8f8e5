#pragma once
// Decoding the strip's pictures with libjpeg's own decoder, so that a picture it cannot read is
// reported with libjpeg's message number, as the strip's users know it.

#include <QByteArray>
#include <QImage>

namespace vocstrip {

// The longest side a picture may have. The strip shows at most a few hundred pixels of it; the
// limit keeps a damaged or hostile header from asking for gigabytes.
inline constexpr int kMaxPictureSide = 16384;
// The most pixels a picture may have, whatever its shape: a 16384 x 16384 header alone would ask
// for a gigabyte before a single pixel is read. 32 M pixels is a large photograph.
inline constexpr qint64 kMaxPicturePixels = qint64(8192) * 4096;
// What libjpeg may hold beside the picture (a progressive file keeps every coefficient of the
// whole image); a file that needs more fails with libjpeg's own message.
inline constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

// Decodes DATA, a whole JPEG file. A file libjpeg cannot read throws
// Failure("JPEG error #N") with libjpeg's msg_code as N; a picture with a side beyond
// kMaxPictureSide or more than kMaxPicturePixels throws a failure that names its size.
QImage decodeJpeg(const QByteArray &data);

} // namespace vocstrip
