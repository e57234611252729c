#include "dbus_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace tavrik::widgets {

namespace {

// A notification service that does not answer in this time is taken for none. The call
// blocks the window that long at most, so it is short; a service that the bus has to
// start first answers well within it.
constexpr int kReplyMilliseconds = 3000;

} // namespace

bool DBusNotifications::notify(const std::string &summary, const std::string &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // A plain method call: a proxy object (QDBusInterface) would first ask the service for
    // its introspection data, a second blocking round trip, and none at all to a bus
    // that has no such service.
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"));
    // The desktop entry tells the service whose notification it is (its icon, its settings).
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("tavrik")}};
    // Notify(app_name s, replaces_id u, app_icon s, summary s, body s, actions as,
    //        hints a{sv}, expire_timeout i); -1: the service's own time.
    call << QStringLiteral("Tavrik") << 0U << QStringLiteral("tavrik") << QString::fromStdString(summary)
         << QString::fromStdString(body) << QStringList() << hints << -1;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReplyMilliseconds);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace tavrik::widgets
