// voctool settings [KEY [on|off|SECONDS]]: lists the kit's settings with their values, shows one,
// or switches one on or off (sets its seconds) in the settings file. It is where the settings stay reachable on a
// desktop that shows no tray icon for the strips' Settings… item.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include "shared/settings/kit_settings.h"

namespace vocab::voctool {
namespace {

QString line(const vocab::settings::Setting &setting)
{
    const QString value = setting.isSeconds()
        ? QString::number(vocab::settings::seconds(setting.key))
        : QString::fromLatin1(vocab::settings::isOn(setting.key) ? "on" : "off");
    return QStringLiteral("%1=%2\t# %3\n").arg(setting.key, value, setting.label);
}

void setSeconds(const vocab::settings::Setting &setting, const QString &text)
{
    bool whole = false;
    const int seconds = text.toInt(&whole);
    if (!whole || seconds < 0 || seconds > setting.maximumSeconds)
        throw UsageError(QStringLiteral("expected a whole number of seconds from 0 to %1, not '%2'")
                             .arg(setting.maximumSeconds)
                             .arg(text));
    vocab::settings::setSeconds(setting.key, seconds);
}

int settingsCommand(const QStringList &args, const QCommandLineParser &)
{
    if (args.isEmpty()) {
        out() << QStringLiteral("# %1\n").arg(vocab::settings::settingsFilePath());
        for (const vocab::settings::Setting &setting : vocab::settings::kitSettings())
            out() << line(setting);
        return kDone;
    }
    const vocab::settings::Setting *setting = vocab::settings::findSetting(args[0]);
    if (!setting)
        throw UsageError(QStringLiteral("no setting '%1' (voctool settings lists them)").arg(args[0]));
    if (args.size() > 1 && setting->isSeconds()) {
        setSeconds(*setting, args[1]);
    } else if (args.size() > 1) {
        const bool on = args[1] == QLatin1String("on");
        if (!on && args[1] != QLatin1String("off"))
            throw UsageError(QStringLiteral("expected on or off, not '%1'").arg(args[1]));
        vocab::settings::setOn(setting->key, on);
    }
    out() << line(*setting);
    return kDone;
}

const CommandRegistration registration{{
    QStringLiteral("settings"),
    QStringLiteral("Lists the kit's settings (in $XDG_CONFIG_HOME/vocab/vocab.ini) with their values, shows the "
                   "one named, or switches it on or off; the strips' tray menu opens the same settings in a window."),
    {{QStringLiteral("KEY"), QStringLiteral("A setting as listed, such as strips/remember."), true},
     {QStringLiteral("on|off|SECONDS"), QStringLiteral("Its new value (seconds for a setting listed with a number)."), true}},
    {},
    settingsCommand,
}};

} // namespace
} // namespace vocab::voctool
