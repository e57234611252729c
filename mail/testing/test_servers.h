// Mail servers on loopback for the client tests: a recording SMTP server (aiosmtpd), a
// throw-away dovecot POP3 instance, a server that never answers, and a relay that
// records what a client sends to a server.
#pragma once

#include "platform/testing/temporary_folder.h"
#include "self_signed_certificate.h"
#include "server_process.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavrik::mail::testing {

// A socket listening on 127.0.0.1 at a port the system picks, which goes to `port`; -1
// when there is none.
int ListenOnLoopback(std::uint16_t &port);

// A free TCP port on 127.0.0.1 (free when asked; the caller binds it soon after).
std::uint16_t FreeLoopbackPort();

struct ServerAccount {
    std::string userId;
    std::string password;
};

class SmtpTestServer {
public:
    // With TLS the server shows a fresh self-signed certificate for `certificateNames`.
    SmtpTestServer(ServerAccount account, bool useTls, std::string certificateNames = kLoopbackNames);
    // Starts the server and waits until it listens; false (with its output in `log()`)
    // when it does not come up.
    bool start();
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    [[nodiscard]] std::string certificateFile() const { return (m_folder / "server.crt").string(); }
    // Every byte the clients have sent so far.
    [[nodiscard]] std::string recorded() const { return ReadWholeFile((m_folder / "record").string()); }
    // The messages the server accepted, as it understood them.
    [[nodiscard]] std::vector<std::string> messages() const;
    [[nodiscard]] std::string log() const { return ReadWholeFile((m_folder / "output").string()); }

private:
    platform::testing::TemporaryFolder m_folder;
    ServerAccount m_account;
    bool m_useTls;
    std::string m_certificateNames;
    std::uint16_t m_port = 0;
    ServerProcess m_process;
};

// dovecot serving one mailbox (messages in server order, LF line ends, no "From " line).
class Pop3TestServer {
public:
    Pop3TestServer(ServerAccount account, std::vector<std::string> messages, bool useTls = false);
    bool start();
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    [[nodiscard]] std::string certificateFile() const { return (m_folder / "server.crt").string(); }
    [[nodiscard]] std::string log() const;

private:
    bool writeConfiguration();

    platform::testing::TemporaryFolder m_folder;
    ServerAccount m_account;
    std::vector<std::string> m_messages;
    bool m_useTls;
    std::uint16_t m_port = 0;
    ServerProcess m_process;
};

// Listens on loopback and never accepts or answers: the system completes the TCP
// handshake, then nothing more happens.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    [[nodiscard]] std::uint16_t port() const { return m_port; }

private:
    int m_socket = -1;
    std::uint16_t m_port = 0;
};

// Passes one client connection through to `targetPort` and records the client's bytes.
class RecordingRelay {
public:
    explicit RecordingRelay(std::uint16_t targetPort);
    ~RecordingRelay();
    RecordingRelay(const RecordingRelay &) = delete;
    RecordingRelay &operator=(const RecordingRelay &) = delete;
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    // What the client sent, once the connection has ended (waits for it, bounded).
    std::string clientBytes();

private:
    void run(std::uint16_t targetPort);

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_finished{false};
    std::mutex m_mutex;
    std::string m_clientBytes;
    std::thread m_thread;
};

} // namespace tavrik::mail::testing
