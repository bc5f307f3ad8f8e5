// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/strip_memory.h"

#include "shared/settings/kit_settings.h"

#include <QSettings>

#include <limits>
#include <utility>

namespace vocab::settings {
namespace {

// The whole text must be a number: "2x" and "ten" are refused, and a missing key reads as empty
// text, which is refused too. The 64-bit result lets callers see a value too large for their own
// type and turn it down before narrowing it.
std::optional<qlonglong> wholeNumber(const QString &key)
{
    const QSettings file(settingsFilePath(), QSettings::IniFormat);
    bool ok = false;
    const qlonglong value = file.value(key).toString().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A lost write costs only a place or an interval the user sets again, never a word: the strip
// that saves goes on.
void write(const QString &key, const QString &value)
{
    // The object lives only for this call; its destructor writes the change out to the file.
    QSettings file(settingsFilePath(), QSettings::IniFormat);
    file.setValue(key, value);
}

} // namespace

StripMemory::StripMemory(QString strip)
    : m_strip(std::move(strip))
{
}

// QSettings takes the part before the slash as the section, so "vocstrip/interval" is the key
// interval under [vocstrip].
QString StripMemory::key(const QString &name) const
{
    return m_strip + u'/' + name;
}

std::optional<QPoint> StripMemory::place(const QString &arrangement) const
{
    const QSettings file(settingsFilePath(), QSettings::IniFormat);
    // A missing entry splits into one empty text, and value() gives an empty text past the end of
    // the list, so both conversions fail without a bounds check. The size test below also refuses
    // a third part, as in "10 20 30".
    const QStringList xy = file.value(key(QStringLiteral("place ") + arrangement)).toString().split(u' ');
    bool okX = false;
    bool okY = false;
    const QPoint point(xy.value(0).toInt(&okX), xy.value(1).toInt(&okY));
    return okX && okY && xy.size() == 2 ? std::optional(point) : std::nullopt;
}

void StripMemory::setPlace(const QString &arrangement, QPoint place)
{
    // Must stay in the form place() splits: two numbers with one space, such as "1500 -3".
    write(key(QStringLiteral("place ") + arrangement), QStringLiteral("%1 %2").arg(place.x()).arg(place.y()));
}

std::optional<quint32> StripMemory::tickInterval() const
{
    const auto ms = wholeNumber(key(QStringLiteral("interval")));
    // The range is tested before the cast: 4294967296 would otherwise wrap to 0, an interval that
    // never ticks.
    if (!ms || *ms <= 0 || *ms > qlonglong(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    return quint32(*ms);
}

void StripMemory::setTickInterval(quint32 ms)
{
    // A 0 is dropped, not stored, so the interval kept earlier stays in the file.
    if (ms > 0)
        write(key(QStringLiteral("interval")), QString::number(ms));
}

std::optional<int> StripMemory::divider() const
{
    // Unlike the interval, 0 is a valid height here.
    const auto height = wholeNumber(key(QStringLiteral("divider")));
    if (!height || *height < 0 || *height > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*height);
}

void StripMemory::setDivider(int height)
{
    // Written as given; divider() applies the range when it reads.
    write(key(QStringLiteral("divider")), QString::number(height));
}

} // namespace vocab::settings
