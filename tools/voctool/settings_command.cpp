// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool settings [KEY [on|off|SECONDS|RANGES]]: lists the kit's settings with their values, shows
// one, or switches one on or off (sets its seconds, its ranges of record numbers) in the settings
// file. It is where the settings stay reachable on a
// desktop that shows no tray icon for the strips' Settings… item.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include "shared/core/failure.h"
#include "shared/settings/kit_settings.h"

namespace vocab::voctool {
namespace {

// Lists, shows and changes the kit's settings from the command line. settingsCommand() looks up
// the key, and the kind of the setting decides how a new value is read: as seconds, as ranges of
// record numbers, or as on or off. A value is checked before it is stored, and a bad one raises
// UsageError, so the old value stays. After a change, line() asks the settings for the value
// again, so the line printed is what the settings now hold and not an echo of the argument.
QString line(const vocab::settings::Setting &setting)
{
    QString value;
    if (setting.isSeconds()) {
        value = QString::number(vocab::settings::seconds(setting.key));
    } else if (setting.isNumberRanges()) {
        value = vocab::settings::numberRangesText(vocab::settings::numberRanges(setting.key));
        // No ranges give an empty text; it is shown as off, the same word that setRanges() takes
        // to clear them.
        if (value.isEmpty())
            value = QStringLiteral("off");
    } else {
        value = QString::fromLatin1(vocab::settings::isOn(setting.key) ? "on" : "off");
    }
    return QStringLiteral("%1=%2\t# %3\n").arg(setting.key, value, setting.label);
}

void setSeconds(const vocab::settings::Setting &setting, const QString &text)
{
    bool whole = false;
    const int seconds = text.toInt(&whole);
    // toInt() returns 0 for text that is no number or does not fit, so without the flag a typing
    // mistake would be stored as 0, which is a valid value. Both 0 and the maximum are allowed.
    if (!whole || seconds < 0 || seconds > setting.maximumSeconds)
        throw UsageError(QStringLiteral("expected a whole number of seconds from 0 to %1, not '%2'")
                             .arg(setting.maximumSeconds)
                             .arg(text));
    vocab::settings::setSeconds(setting.key, seconds);
}

void setRanges(const vocab::settings::Setting &setting, const QString &text)
{
    std::vector<vocab::settings::NumberRange> ranges;
    // The word off skips the parsing and leaves the list empty, which is how no ranges are stored.
    if (text != QLatin1String("off")) {
        try {
            ranges = vocab::settings::parseNumberRanges(text);
        } catch (const vocab::Failure &failure) {
            // A parse failure is turned into a usage error, so that it counts as a wrong command
            // line; the hint adds the one word that the parser is not asked about.
            throw UsageError(failure.message() + QStringLiteral(" (or off)"));
        }
        // Text that parses to no range is refused, because storing an empty list would quietly
        // mean off.
        if (ranges.empty())
            throw UsageError(QStringLiteral("expected ranges of record numbers such as 1-50, 120-130, or off"));
    }
    vocab::settings::setNumberRanges(setting.key, ranges);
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
    // The check must come before the branches below, which dereference the pointer.
    if (!setting)
        throw UsageError(QStringLiteral("no setting '%1' (voctool settings lists them)").arg(args[0]));
    // Given a key alone, none of the three branches runs and the command just prints the setting.
    if (args.size() > 1 && setting->isSeconds()) {
        setSeconds(*setting, args[1]);
    } else if (args.size() > 1 && setting->isNumberRanges()) {
        setRanges(*setting, args[1]);
    } else if (args.size() > 1) {
        const bool on = args[1] == QLatin1String("on");
        // The comparison is exact: On or 1 is refused rather than taken as off.
        if (!on && args[1] != QLatin1String("off"))
            throw UsageError(QStringLiteral("expected on or off, not '%1'").arg(args[1]));
        vocab::settings::setOn(setting->key, on);
    }
    out() << line(*setting);
    return kDone;
}

// The true at the end of an argument marks it as optional: settingsCommand() works with none, with
// a key, or with a key and a value.
const CommandRegistration kRegistration{{
    QStringLiteral("settings"),
    QStringLiteral("Lists the kit's settings (in $XDG_CONFIG_HOME/vocab/vocab.ini) with their values, shows the "
                   "one named, or switches it on or off; the strips' tray menu opens the same settings in a window."),
    {{QStringLiteral("KEY"), QStringLiteral("A setting as listed, such as strips/remember."), true},
     {QStringLiteral("on|off|SECONDS|RANGES"),
      QStringLiteral("Its new value (seconds for a setting listed with a number, record numbers such as "
                     "\"1-50, 120-130\" or off for a lesson's ranges)."),
      true}},
    {},
    settingsCommand,
}};

} // namespace
} // namespace vocab::voctool
