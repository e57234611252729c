#include "dbus_notifications.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace tavrik::widgets {

namespace {

// A notification service that does not answer in this time is taken for none.
constexpr int kReplyMilliseconds = 3000;

} // namespace

bool DBusNotifications::notify(const std::string &summary, const std::string &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface service(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"), bus);
    if (!service.isValid())
        return false;
    service.setTimeout(kReplyMilliseconds);
    // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
    const QDBusMessage reply =
        service.call(QStringLiteral("Notify"), QStringLiteral("Tavrik"), 0U, QStringLiteral("tavrik"),
            QString::fromStdString(summary), QString::fromStdString(body), QStringList(), QVariantMap(), -1);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace tavrik::widgets
