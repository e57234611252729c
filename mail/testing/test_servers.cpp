#include "test_servers.h"

#include <arpa/inet.h>
#include <array>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::mail::testing {

namespace {

// Full paths, because ServerProcess::start runs programs with execv, which does no PATH search.
constexpr const char *kPython = "/usr/bin/python3";
constexpr const char *kDovecot = "/usr/sbin/dovecot";

// Returns a connected socket, or -1 after closing any socket it made.
int connectToLoopback(std::uint16_t port)
{
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (handle >= 0 && connect(handle, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0)
        return handle;
    if (handle >= 0)
        close(handle);
    return -1;
}

// Probes by connecting and closing at once; used to tell when dovecot listens.
bool acceptsConnections(std::uint16_t port)
{
    const int handle = connectToLoopback(port);
    if (handle < 0)
        return false;
    close(handle);
    return true;
}

// The owner of the mailbox: dovecot refuses to give mail to root, so a root test run uses
// "nobody"; anyone else serves their own files.
struct MailOwner {
    uid_t uid;
    gid_t gid;
};

// Root is mapped to "nobody" from the password database, with fixed ids when that entry is
// missing.
MailOwner mailOwner()
{
    if (geteuid() != 0)
        return {geteuid(), getegid()};
    const passwd *nobody = getpwnam("nobody");
    return nobody != nullptr ? MailOwner{nobody->pw_uid, nobody->pw_gid} : MailOwner{65534, 65534};
}

std::string currentUserName()
{
    const passwd *user = getpwuid(geteuid());
    return user != nullptr ? user->pw_name : "nobody";
}

std::string currentGroupName()
{
    const group *own = getgrgid(getegid());
    return own != nullptr ? own->gr_name : "nogroup";
}

} // namespace

// The address keeps port 0 from its zero initialisation, so bind lets the system choose;
// getsockname then reads the chosen port back into `port`. The backlog of 8 lets the system
// complete connections nobody accepts yet.
int ListenOnLoopback(std::uint16_t &port)
{
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (handle < 0 || bind(handle, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(handle, 8) != 0 ||
        getsockname(handle, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (handle >= 0)
            close(handle);
        return -1;
    }
    port = ntohs(address.sin_port);
    return handle;
}

// Returns 0 when no socket could be made, since `port` is left untouched then;
// Pop3TestServer::start treats 0 as failure.
std::uint16_t FreeLoopbackPort()
{
    std::uint16_t port = 0;
    const int handle = ListenOnLoopback(port);
    if (handle >= 0)
        close(handle);
    return port;
}

SmtpTestServer::SmtpTestServer(ServerAccount account, bool useTls, std::string certificateNames)
    : m_account(std::move(account)), m_useTls(useTls), m_certificateNames(std::move(certificateNames))
{ }

// The server's file separates messages with NUL bytes; only NUL-terminated pieces count, so
// "a\0b\0" gives {"a", "b"} and "a\0b" gives just {"a"}. A missing file gives no messages.
std::vector<std::string> SmtpTestServer::messages() const
{
    std::vector<std::string> messages;
    const std::string all = ReadWholeFile((m_folder / "messages").string());
    std::size_t start = 0;
    for (std::size_t end = all.find('\0'); end != std::string::npos; end = all.find('\0', start)) {
        messages.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return messages;
}

bool SmtpTestServer::start()
{
    std::vector<std::string> arguments{kPython, TAVRIK_SMTP_TEST_SERVER, "--port-file", (m_folder / "port").string(),
        "--record", (m_folder / "record").string(), "--messages", (m_folder / "messages").string(), "--user",
        m_account.userId, "--password", m_account.password};
    // The certificate and key must exist before the script starts, since it is told to load them.
    if (m_useTls) {
        if (!WriteSelfSignedCertificate(certificateFile(), (m_folder / "server.key").string(), m_certificateNames))
            return false;
        arguments.insert(arguments.end(), {"--cert", certificateFile(), "--key", (m_folder / "server.key").string()});
    }
    // The record file is emptied beforehand, so recorded() shows only this run's bytes.
    WriteWholeFile((m_folder / "record").string(), "");
    if (!m_process.start(arguments, (m_folder / "output").string()))
        return false;
    // The script writes its port to the port file once it listens; an empty or missing file means
    // not yet, for up to WaitFor's default 10 s.
    const bool listening = WaitFor([this] { return !ReadWholeFile((m_folder / "port").string()).empty(); });
    if (listening)
        m_port = static_cast<std::uint16_t>(std::stoi(ReadWholeFile((m_folder / "port").string())));
    return listening;
}

Pop3TestServer::Pop3TestServer(ServerAccount account, std::vector<std::string> messages, bool useTls)
    : m_account(std::move(account)), m_messages(std::move(messages)), m_useTls(useTls)
{ }

std::string Pop3TestServer::log() const
{
    // Dovecot writes its own log to dovecot.log (set in the configuration), separate from the
    // process output.
    return ReadWholeFile((m_folder / "output").string()) + ReadWholeFile((m_folder / "dovecot.log").string());
}

bool Pop3TestServer::writeConfiguration()
{
    const std::string base = m_folder.string();
    const MailOwner owner = mailOwner();
    const bool asRoot = geteuid() == 0;
    // As root the service and login processes run as the dovecot and dovenull users; otherwise all
    // of them run as the current user and group.
    const std::string serviceUser = asRoot ? "dovecot" : currentUserName();
    const std::string loginUser = asRoot ? "dovenull" : currentUserName();
    const std::string serviceGroup = asRoot ? "dovecot" : currentGroupName();

    std::ostringstream mailbox;
    for (const std::string &message : m_messages)
        mailbox << "From sender@example.org Thu Mar  5 09:04:07 2026\n" << message << "\n";
    std::ostringstream users;
    // A passwd-file line: user, {PLAIN} password, uid, gid, an empty field, then the folder as
    // home.
    users << m_account.userId << ":{PLAIN}" << m_account.password << ":" << owner.uid << ":" << owner.gid
          << "::" << base << "\n";

    std::ostringstream configuration;
    // The instance name carries the port, so parallel test servers get distinct instances. Only
    // one listener gets m_port, pop3s with TLS and plain pop3 without; the other is given port 0.
    configuration << "base_dir = " << base << "/run\n"
                  << "state_dir = " << base << "/state\n"
                  << "log_path = " << base << "/dovecot.log\n"
                  << "instance_name = tavrik-mail-test-" << m_port << "\n"
                  << "protocols = pop3\n"
                  << "listen = 127.0.0.1\n"
                  << "disable_plaintext_auth = no\n"
                  << "auth_failure_delay = 0\n"
                  << "first_valid_uid = 1\n"
                  << "mail_location = mbox:" << base << "/mail:INBOX=" << base << "/inbox\n"
                  << "mbox_read_locks = fcntl\nmbox_write_locks = fcntl\n"
                  << "default_internal_user = " << serviceUser << "\n"
                  << "default_login_user = " << loginUser << "\n"
                  << "default_internal_group = " << serviceGroup << "\n"
                  << "passdb {\n  driver = passwd-file\n  args = " << base << "/users\n}\n"
                  << "userdb {\n  driver = passwd-file\n  args = " << base << "/users\n}\n"
                  << "service anvil {\n  chroot =\n}\n"
                  << "service pop3-login {\n  chroot =\n"
                  << "  inet_listener pop3 {\n    port = " << (m_useTls ? 0 : m_port) << "\n  }\n"
                  << "  inet_listener pop3s {\n    port = " << (m_useTls ? m_port : 0) << "\n    ssl = yes\n  }\n}\n";
    if (m_useTls) {
        configuration << "ssl = required\nssl_cert = <" << certificateFile() << "\nssl_key = <"
                      << (m_folder / "server.key").string() << "\n";
    } else {
        configuration << "ssl = no\n";
    }

    const std::string mailFolder = base + "/mail";
    // mkdir fails on existing folders, so this can succeed only once per server folder.
    if (mkdir(mailFolder.c_str(), 0700) != 0 || mkdir((base + "/state").c_str(), 0700) != 0 ||
        !WriteWholeFile(base + "/inbox", mailbox.str()) || !WriteWholeFile(base + "/users", users.str()) ||
        !WriteWholeFile(base + "/dovecot.conf", configuration.str()))
        return false;
    // The POP3 certificate always uses the default loopback names.
    if (m_useTls && !WriteSelfSignedCertificate(certificateFile(), (m_folder / "server.key").string()))
        return false;
    // The login and mail processes run under other users and must reach their files.
    return chmod(base.c_str(), 0755) == 0 && chown((base + "/inbox").c_str(), owner.uid, owner.gid) == 0 &&
        chown(mailFolder.c_str(), owner.uid, owner.gid) == 0;
}

bool Pop3TestServer::start()
{
    // The port is chosen before the configuration is written, since the configuration names it.
    m_port = FreeLoopbackPort();
    if (m_port == 0 || !writeConfiguration())
        return false;
    // -F keeps dovecot in the foreground, so the tracked child is the server itself and stop()
    // reaches it.
    if (!m_process.start({kDovecot, "-F", "-c", (m_folder / "dovecot.conf").string()}, (m_folder / "output").string()))
        return false;
    // The wait also ends early if dovecot exits; the result is then checked again, so a server
    // that died or never listened gives false.
    WaitFor([this] { return !m_process.isRunning() || acceptsConnections(m_port); });
    return m_process.isRunning() && acceptsConnections(m_port);
}

SilentServer::SilentServer()
{
    // On failure the socket stays -1 and port() returns 0.
    m_socket = ListenOnLoopback(m_port);
}

SilentServer::~SilentServer()
{
    if (m_socket >= 0)
        close(m_socket);
}

RecordingRelay::RecordingRelay(std::uint16_t targetPort)
{
    // The listener exists before the thread starts, so run() always sees its final value.
    m_listener = ListenOnLoopback(m_port);
    m_thread = std::thread([this, targetPort] { run(targetPort); });
}

RecordingRelay::~RecordingRelay()
{
    // run() notices the flag within one 50 ms poll; joining before closing the listener keeps the
    // thread from using a closed descriptor.
    m_finished = true;
    m_thread.join();
    if (m_listener >= 0)
        close(m_listener);
}

std::string RecordingRelay::clientBytes()
{
    // Waits up to 10 s for the relay to end, then returns whatever has been recorded, finished or
    // not.
    WaitFor([this] { return m_finished.load(); });
    const std::lock_guard lock(m_mutex);
    return m_clientBytes;
}

void RecordingRelay::run(std::uint16_t targetPort)
{
    pollfd waiting{m_listener, POLLIN, 0};
    // Polls in 50 ms steps so the destructor's flag can stop the wait before any client connects;
    // a poll error also ends the wait.
    while (!m_finished && poll(&waiting, 1, 50) == 0) { }
    if (m_finished || m_listener < 0) {
        m_finished = true;
        return;
    }
    // Only this one connection is relayed; later ones stay unaccepted on the listener.
    const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    const int server = connectToLoopback(targetPort);
    std::array<pollfd, 2> ends{pollfd{client, POLLIN, 0}, pollfd{server, POLLIN, 0}};
    std::array<char, 4096> buffer{};
    while (client >= 0 && server >= 0 && !m_finished) {
        if (poll(ends.data(), ends.size(), 50) <= 0)
            continue;
        // One direction is served per wakeup, the client first; hang-up and error count as
        // readable, so a closed end reads 0 and ends the relay.
        const bool fromClient = (ends[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        const int from = fromClient ? client : server;
        const int to = fromClient ? server : client;
        const ssize_t count = read(from, buffer.data(), buffer.size());
        // 0 is end of file and below 0 a read error; either ends the relay.
        if (count <= 0)
            break;
        // Only bytes from client to server are recorded.
        if (fromClient) {
            const std::lock_guard lock(m_mutex);
            m_clientBytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
        // A short or failed send ends the relay; MSG_NOSIGNAL keeps a closed peer from raising
        // SIGPIPE.
        if (send(to, buffer.data(), static_cast<std::size_t>(count), MSG_NOSIGNAL) != count)
            break;
    }
    if (client >= 0)
        close(client);
    if (server >= 0)
        close(server);
    // Setting the flag at the end lets clientBytes() return at once.
    m_finished = true;
}

} // namespace tavrik::mail::testing
