#include "frame/message_box.h"

namespace vocab::frame {

void showPlainMessage(const QString &)
{
}

QString programTitleFor(const QString &programFilePath)
{
    return programFilePath;
}

QString programTitle()
{
    return {};
}

} // namespace vocab::frame
