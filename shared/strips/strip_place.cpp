// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/strip_place.h"

#include "shared/strips/strip_memory.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace vocab::frame {
namespace {

// Fine enough to pack the strips close, coarse enough that a scan costs nothing.
constexpr int kScanStep = 8;
// From the outer top edge to the middle of a title bar, whatever the window manager draws.
constexpr int kTitleBarMiddle = 8;

QString signedNumber(int value)
{
    return value < 0 ? QString::number(value) : u'+' + QString::number(value);
}

std::optional<QRect> rememberedRect(const StripDesign &design, const QString &arrangement)
{
    const auto place = vocab::settings::StripMemory(memoryName(design)).place(arrangement);
    if (!place || !isOnAScreen(outerRect(design, *place)))
        return std::nullopt;
    return outerRect(design, *place);
}

// The first start's place of the strip at INDEX in stripDesigns(): clear of the editor, of every
// other strip's remembered place, and of the first-start places of the strips placed before it.
QPoint firstStartPlace(qsizetype index, const QString &arrangement)
{
    const QList<StripDesign> &designs = stripDesigns();
    QList<QRect> clear{kEditorDesignRect};
    for (qsizetype other = 0; other < designs.size(); ++other) {
        if (other == index)
            continue;
        if (const auto rect = rememberedRect(designs[other], arrangement))
            clear << *rect;
        else if (other < index)
            clear << outerRect(designs[other], firstStartPlace(other, arrangement));
    }
    const StripDesign &design = designs[index];
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    return firstClearPlace(available, outerRect(design, {}).size(), clear, design.position);
}

} // namespace

const QList<StripDesign> &stripDesigns()
{
    static const QList<StripDesign> designs{
        {QStringLiteral("Vocstrip"), QSize(500, 71), 508, 99, 105, QPoint(203, 120)},
        {QStringLiteral("Vocblink"), QSize(332, 29), 340, 51, 57, QPoint(322, 219)},
    };
    return designs;
}

QString memoryName(const StripDesign &design)
{
    return design.caption.toLower();
}

QRect outerRect(const StripDesign &design, QPoint place)
{
    return QRect(place, QSize(design.outerWidth, design.maxOuterHeight));
}

QString screenArrangement()
{
    QStringList names;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        names
            << QStringLiteral("%1x%2%3%4").arg(g.width()).arg(g.height()).arg(signedNumber(g.x()), signedNumber(g.y()));
    }
    names.sort();
    return names.join(u'_');
}

bool isOnAScreen(const QRect &outer)
{
    const QPoint grip(outer.center().x(), outer.top() + kTitleBarMiddle);
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen *screen) { return screen->geometry().contains(grip); });
}

QPoint firstClearPlace(const QRect &available, QSize size, const QList<QRect> &clear, QPoint fallback)
{
    for (int y = available.top(); y + size.height() <= available.bottom() + 1; y += kScanStep) {
        for (int x = available.left(); x + size.width() <= available.right() + 1; x += kScanStep) {
            const QRect rect(QPoint(x, y), size);
            if (std::none_of(clear.begin(), clear.end(), [&](const QRect &r) { return r.intersects(rect); }))
                return rect.topLeft();
        }
    }
    return fallback;
}

QPoint rememberedStartPlace(const StripDesign &design)
{
    const QString arrangement = screenArrangement();
    const auto place = vocab::settings::StripMemory(memoryName(design)).place(arrangement);
    if (place)
        return isOnAScreen(outerRect(design, *place)) ? *place : design.position;
    const QList<StripDesign> &designs = stripDesigns();
    for (qsizetype index = 0; index < designs.size(); ++index) {
        if (designs[index].caption == design.caption)
            return firstStartPlace(index, arrangement);
    }
    return design.position; // a frame of no strip of the kit's has no other strip to keep clear of
}

} // namespace vocab::frame
