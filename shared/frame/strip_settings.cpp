#include "shared/frame/strip_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace vocab::frame {

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vocab/vocab.ini");
}

bool stepAsideForFullscreen()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("strips/stepAsideForFullscreen"), false).toBool();
}

} // namespace vocab::frame
