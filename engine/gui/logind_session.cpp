/*
 * Implements SessionControl on systemd-logind over the system D-Bus. Run-once entries go through
 * WriteRunOnceEntry with the program path given at construction. Ending the session calls one
 * logind manager method and turns a failure into a readable reason.
 */
#include "logind_session.h"

#include "engine/run_once_entry.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

#include <cstdlib>

namespace tavrik::engine::gui {

bool LogindSession::writeRunOnce(const std::string &arguments)
{
    // The stored program path is the program that the entry runs at the next logon.
    return WriteRunOnceEntry(m_programPath, arguments);
}

std::optional<std::string> LogindSession::endSession(SessionEnd how)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    // Without a system bus there is no manager to ask. Qt's own error text is used when it has
    // one.
    if (!bus.isConnected()) {
        const QString reason = bus.lastError().message();
        return reason.isEmpty() ? std::string("The system bus is not available.") : reason.toStdString();
    }
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), bus);
    QDBusMessage reply;
    switch (how) {
    case SessionEnd::LogOff: {
        const char *session = std::getenv("XDG_SESSION_ID");
        // An unset or empty variable falls back to logind's "auto" session.
        const QString id =
            session != nullptr && session[0] != '\0' ? QString::fromLocal8Bit(session) : QStringLiteral("auto");
        reply = manager.call(QStringLiteral("TerminateSession"), id);
        break;
    }
    case SessionEnd::Reboot:
        // False turns off interactive authorisation, so no password prompt appears.
        reply = manager.call(QStringLiteral("Reboot"), false);
        break;
    case SessionEnd::PowerOff:
        reply = manager.call(QStringLiteral("PowerOff"), false);
        break;
    }
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorMessage().isEmpty() ? reply.errorName().toStdString() : reply.errorMessage().toStdString();
    // No error reply means the system accepted the request.
    return std::nullopt;
}

} // namespace tavrik::engine::gui
