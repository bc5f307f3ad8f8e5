// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tray_host: the desktop's side of the tray, for the end-to-end tests, over the session bus as
// KDE's and GNOME's tray hosts speak it (StatusNotifierItem and the dbusmenu protocol).
//   tray_host watch                      owns org.kde.StatusNotifierWatcher with a host
//                                        registered, and prints "SERVICE PATH" of every item
//                                        that registers, one a line
//   tray_host click SERVICE PATH LABEL   opens that item's menu and clicks the item LABEL, as a
//                                        user does in the tray; exits 1 when there is none
//   tray_host has SERVICE PATH LABEL     whether that item's menu holds LABEL by now (an item
//                                        registers before its menu is on the bus)

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    bool hostRegistered() const { return true; }
    QStringList items() const { return m_items; }
    int protocolVersion() const { return 0; }

    // The slots and signals are the interface's methods and signals, which Qt's D-Bus names after
    // them: they keep the interface's own names.
    // NOLINTBEGIN(readability-identifier-naming)
public Q_SLOTS:
    // An item names its service, or only its object path on the caller's own connection.
    void RegisterStatusNotifierItem(const QString &serviceOrPath, const QDBusMessage &message)
    {
        const bool isPath = serviceOrPath.startsWith(u'/');
        const QString service = isPath ? message.service() : serviceOrPath;
        const QString path = isPath ? serviceOrPath : QStringLiteral("/StatusNotifierItem");
        m_items << service + path;
        std::printf("%s %s\n", qPrintable(service), qPrintable(path));
        std::fflush(stdout);
        Q_EMIT StatusNotifierItemRegistered(service + path);
    }
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierHostRegistered();
    // NOLINTEND(readability-identifier-naming)

private:
    QStringList m_items;
};

// The id of the menu item labelled LABEL in a dbusmenu layout node (ia{sv}av).
std::optional<int> findItem(const QDBusArgument &node, const QString &label)
{
    int id = 0;
    QVariantMap properties;
    std::optional<int> found;
    node.beginStructure();
    node >> id >> properties;
    if (properties.value(QStringLiteral("label")).toString().remove(u'&') == label)
        found = id;
    node.beginArray();
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        if (const auto inChild = findItem(child.variant().value<QDBusArgument>(), label); !found)
            found = inChild;
    }
    node.endArray();
    node.endStructure();
    return found;
}

int watch()
{
    auto bus = QDBusConnection::sessionBus();
    static Watcher watcher;
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                                | QDBusConnection::ExportAllSignals)
        || !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
        std::fprintf(stderr, "tray_host: cannot own the watcher: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return QCoreApplication::exec();
}

// The id of the item LABEL in MENU, opened first as a user's click opens it; says on stderr
// what is missing when there is none.
std::optional<int> menuItem(QDBusInterface &menu, const QString &label)
{
    if (!menu.isValid()) {
        std::fprintf(stderr, "tray_host: no menu: %s\n", qPrintable(menu.lastError().message()));
        return std::nullopt;
    }
    menu.call(QStringLiteral("AboutToShow"), 0);
    const QDBusMessage layout = menu.call(QStringLiteral("GetLayout"), 0, -1, QStringList{QStringLiteral("label")});
    if (layout.type() != QDBusMessage::ReplyMessage || layout.arguments().size() < 2) {
        std::fprintf(stderr, "tray_host: no layout: %s\n", qPrintable(layout.errorMessage()));
        return std::nullopt;
    }
    const auto id = findItem(layout.arguments().at(1).value<QDBusArgument>(), label);
    if (!id)
        std::fprintf(stderr, "tray_host: no item '%s' in the menu\n", qPrintable(label));
    return id;
}

// The menu of the tray item SERVICE PATH, where it has one.
QString menuPath(const QString &service, const QString &path)
{
    QDBusInterface item(service, path, QStringLiteral("org.kde.StatusNotifierItem"), QDBusConnection::sessionBus());
    return item.property("Menu").value<QDBusObjectPath>().path();
}

int menuCommand(const QString &command, const QString &service, const QString &path, const QString &label)
{
    const QString where = menuPath(service, path);
    if (where.isEmpty()) {
        std::fprintf(stderr, "tray_host: %s%s has no menu yet\n", qPrintable(service), qPrintable(path));
        return 1;
    }
    QDBusInterface menu(service, where, QStringLiteral("com.canonical.dbusmenu"), QDBusConnection::sessionBus());
    const auto id = menuItem(menu, label);
    if (!id)
        return 1;
    if (command == QLatin1String("has"))
        return 0;
    const QDBusMessage reply = menu.call(QStringLiteral("Event"), *id, QStringLiteral("clicked"),
                                         QVariant::fromValue(QDBusVariant(0)),
                                         uint(QDateTime::currentSecsSinceEpoch()));
    if (reply.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "tray_host: the click failed: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 2 && args[1] == QLatin1String("watch"))
        return watch();
    if (args.size() == 5 && (args[1] == QLatin1String("click") || args[1] == QLatin1String("has")))
        return menuCommand(args[1], args[2], args[3], args[4]);
    std::fprintf(stderr, "usage: tray_host watch | tray_host click|has SERVICE PATH LABEL\n");
    return 2;
}

#include "tray_host.moc"
