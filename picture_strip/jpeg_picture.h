#pragma once
// Decoding the strip's pictures with libjpeg's own decoder, so that a picture it cannot read is
// reported with libjpeg's message number, as the strip's users know it.

#include <QByteArray>
#include <QImage>

namespace vocstrip {

// The longest side a picture may have. The strip shows at most a few hundred pixels of it; the
// limit keeps a damaged or hostile header from asking for gigabytes.
inline constexpr int kMaxPictureSide = 16384;

// Decodes DATA, a whole JPEG file. A file libjpeg cannot read throws
// Failure("JPEG error #N") with libjpeg's msg_code as N; a picture with a side beyond
// kMaxPictureSide throws a failure that names its size.
QImage decodeJpeg(const QByteArray &data);

} // namespace vocstrip
