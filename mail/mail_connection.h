// A client connection to a mail server: TCP with time-outs, optionally inside TLS.
//
// The socket is non-blocking underneath and every wait goes through poll() with a limit,
// so a server that stops answering, or one that never stops talking, can never hold the
// caller for longer than the limits below. Running out of time, or being cancelled,
// counts as a closed connection: the connection is closed and every later call returns
// at once; ending() then says why.
#pragma once

#include "mail_settings.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct ssl_ctx_st;
struct ssl_st;

namespace tavrik::mail {

struct ConnectionLimits {
    // Making the TCP connection and the TLS handshake, together (name resolution is left
    // to the system resolver's own limits).
    std::chrono::milliseconds connect{10'000};
    // Waiting for each line of a reply, and for room to send each command.
    std::chrono::milliseconds reply{15'000};
    // The whole dialogue, from the start of the connection to its end.
    std::chrono::milliseconds dialogue{60'000};
    // Lines of one reply (an SMTP reply with its continuation lines) and messages read in
    // one check for mail (the newest).
    std::size_t replyLines = 1'000;
    std::size_t messagesPerCheck = 1'000;
};

struct ConnectionOptions {
    ConnectionLimits limits;
    // A PEM file of certificates trusted besides the system's store; empty for none.
    std::string extraTrustedCertificates;
    // Set from another thread to end the dialogue early; may be null.
    const std::atomic<bool> *cancel = nullptr;
};

// The outcome of a step of a mail dialogue.
struct [[nodiscard]] MailResult {
    bool ok = false;
    // What the user is to be told about a failure; empty when nothing is shown.
    std::string failure;

    explicit operator bool() const { return ok; }
};

// Why a connection that was opened is closed now.
enum class ConnectionEnding { Open, Closed, TimedOut, Cancelled };

// What the user is told about a dialogue that had to be given up, or empty.
std::string DialogueEndingText(ConnectionEnding ending);

enum class ConnectFailure { None, SocketCreation, Connection, Tls };

struct ConnectResult {
    ConnectFailure failure = ConnectFailure::None;
    int socketError = 0; // a Windows Sockets number, for SocketCreation and Connection
    std::string tlsReason; // for Tls: why the secure connection was refused

    [[nodiscard]] bool ok() const { return failure == ConnectFailure::None; }
};

// The text that tells the user why a connection could not be made.
std::string ConnectFailureText(const ConnectResult &result);

class MailConnection {
public:
    explicit MailConnection(ConnectionOptions options = {});
    ~MailConnection();
    MailConnection(const MailConnection &) = delete;
    MailConnection &operator=(const MailConnection &) = delete;

    [[nodiscard]] ConnectResult open(const ServerAddress &server);
    [[nodiscard]] bool isOpen() const { return m_socket >= 0; }
    [[nodiscard]] ConnectionEnding ending() const { return m_ending; }
    [[nodiscard]] const ConnectionLimits &limits() const { return m_options.limits; }

    // Sends all of `text`; false, with the connection closed, when that is not possible.
    bool write(std::string_view text);

    // The next line with its CR LF. At most `maxKept` bytes of a line are kept; the rest
    // of a longer line is read and dropped, so the next call starts on the next line. A
    // connection that closes in the middle of a line gives that part as the last line.
    // nullopt when the connection is closed, fails or stays silent for the reply limit.
    std::optional<std::string> readLine(std::size_t maxKept);

    void close();
    // Closes the connection because a limit was reached; the dialogue counts as timed out.
    void giveUp();

private:
    using Clock = std::chrono::steady_clock;
    enum class Direction { Read, Write };

    ConnectResult connectSocket(const ServerAddress &server, Clock::time_point deadline);
    ConnectResult startTls(const std::string &host, Clock::time_point deadline);
    bool waitUntil(Direction direction, Clock::time_point deadline);
    [[nodiscard]] Clock::time_point deadlineAfter(std::chrono::milliseconds wait) const;
    bool receiveMore(Clock::time_point deadline);
    long receiveSome(char *buffer, std::size_t size, Direction &wanted);
    long sendSome(std::string_view text, Direction &wanted);

    ConnectionOptions m_options;
    int m_socket = -1;
    ssl_ctx_st *m_tlsContext = nullptr;
    ssl_st *m_tls = nullptr;
    std::string m_pending; // received bytes not yet handed out
    bool m_peerClosed = false;
    Clock::time_point m_dialogueEnd{};
    ConnectionEnding m_ending = ConnectionEnding::Closed;
};

} // namespace tavrik::mail
