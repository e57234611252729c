// A notification service for the tests: owns org.freedesktop.Notifications on the session
// bus, answers Notify, GetCapabilities, GetServerInformation and CloseNotification as a
// desktop's service does, and writes each notification to the log file as one line
// "notify<TAB>app name<TAB>summary<TAB>body". It prints "ready" once it owns the name.
// Usage: tavrik-notification-server LOG_FILE
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Served without moc: every call to the path comes here as a message.
class NotificationService final : public QDBusVirtualObject {
public:
    explicit NotificationService(const QString &logFile) : m_log(logFile) { }

    bool open() { return m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text); }

    QString introspect(const QString & /*path*/) const override
    {
        return QStringLiteral("<interface name=\"org.freedesktop.Notifications\">"
                              "<method name=\"Notify\"/><method name=\"GetCapabilities\"/>"
                              "<method name=\"GetServerInformation\"/><method name=\"CloseNotification\"/>"
                              "</interface>");
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        QList<QVariant> reply;
        if (member == QLatin1String("Notify") && message.arguments().size() == 8) {
            const QList<QVariant> arguments = message.arguments();
            QTextStream(&m_log) << "notify\t" << arguments[0].toString() << '\t' << arguments[3].toString() << '\t'
                                << arguments[4].toString() << '\n';
            m_log.flush();
            reply << QVariant::fromValue(++m_lastId);
        } else if (member == QLatin1String("GetCapabilities")) {
            reply << QStringList{QStringLiteral("body")};
        } else if (member == QLatin1String("GetServerInformation")) {
            reply << QStringLiteral("tavrik-test") << QStringLiteral("Tavrik tests") << QStringLiteral("1")
                  << QStringLiteral("1.2");
        } else if (member == QLatin1String("CloseNotification")) {
        } else {
            return false;
        }
        return connection.send(message.createReply(reply));
    }

private:
    QFile m_log;
    uint m_lastId = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        (void)std::fputs("usage: tavrik-notification-server LOG_FILE\n", stderr);
        return 2;
    }
    NotificationService service(QString::fromLocal8Bit(argv[1]));
    if (!service.open()) {
        (void)std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerVirtualObject(kPath, &service) || !bus.registerService(kService)) {
        (void)std::fputs("cannot serve org.freedesktop.Notifications on the session bus\n", stderr);
        return 1;
    }
    (void)std::puts("ready");
    (void)std::fflush(stdout);
    return QCoreApplication::exec();
}
