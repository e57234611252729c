/*
 * Implements MailConnection. open() resolves the host, tries each address with a non-blocking
 * connect, then optionally runs a TLS handshake on the same socket, and both share one deadline.
 * readLine() and write() move bytes through receiveSome/sendSome, which hide whether TLS is in use
 * and report which direction to wait for. waitUntil() polls in short slices, checks cancel and
 * deadline each round, and records in m_ending why it gave up. Received bytes collect in m_pending
 * until a CR LF appears. Failures end in close(), after which isOpen() is false and later calls
 * return at once.
 */
#include "mail_connection.h"

#include "platform/translation.h"
#include "socket_error_text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrik::mail {
namespace {

// OpenSSL writes to the socket with write(), which raises SIGPIPE when the server has
// gone. Block it around TLS calls and swallow one that became pending meanwhile, so the
// program sees a failed write instead of being killed.
class SigpipeBlock {
public:
    // Saves the previous mask in m_previous so the destructor restores it exactly, including when
    // the caller had already blocked SIGPIPE.
    SigpipeBlock()
    {
        sigset_t pipeOnly;
        sigemptyset(&pipeOnly);
        sigaddset(&pipeOnly, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeOnly, &m_previous);
    }
    ~SigpipeBlock()
    {
        sigset_t pending;
        sigemptyset(&pending);
        // A pending SIGPIPE is consumed only when the previous mask did not block it; when the
        // caller had blocked it, whatever is pending is left for the caller.
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1 &&
            sigismember(&m_previous, SIGPIPE) == 0) {
            sigset_t pipeOnly;
            sigemptyset(&pipeOnly);
            sigaddset(&pipeOnly, SIGPIPE);
            // A zero timeout makes sigtimedwait take the pending signal without sleeping.
            const timespec noWait{};
            sigtimedwait(&pipeOnly, nullptr, &noWait);
        }
        // Restoring only after the pending signal is consumed; restoring first would deliver it
        // with its default action.
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeBlock(const SigpipeBlock &) = delete;
    SigpipeBlock &operator=(const SigpipeBlock &) = delete;

private:
    sigset_t m_previous{};
};

bool isAddressLiteral(const std::string &host)
{
    // Sized for an IPv6 address, which also holds an IPv4 one; the parsed value is discarded and
    // only whether it parses matters.
    std::array<unsigned char, sizeof(in6_addr)> address{};
    return inet_pton(AF_INET, host.c_str(), address.data()) == 1 ||
        inet_pton(AF_INET6, host.c_str(), address.data()) == 1;
}

std::string tlsFailureReason(const ssl_st *tls)
{
    // A failed certificate check takes precedence over the error queue; with no TLS object there
    // is no check to consult.
    const long verifyResult = tls == nullptr ? X509_V_OK : SSL_get_verify_result(tls);
    if (verifyResult != X509_V_OK)
        return X509_verify_cert_error_string(verifyResult);
    const unsigned long error = ERR_get_error();
    // With nothing queued, the handshake ended because the peer closed the socket.
    if (error == 0)
        return platform::Translate("mail", "the server closed the connection during the handshake");
    std::array<char, 256> text{};
    ERR_error_string_n(error, text.data(), text.size());
    return text.data();
}

// Waits are cut into slices so that a cancel from another thread is seen soon.
constexpr int kWaitSliceMs = 100;

int pollMilliseconds(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Example: 250 ms left gives 100, 40 ms gives 40, a passed deadline gives 0 so poll returns at
    // once and waitUntil then sees the deadline.
    return left.count() <= 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), kWaitSliceMs));
}

} // namespace

std::string DialogueEndingText(ConnectionEnding ending)
{
    // Only a time-out produces text; Open, Closed and Cancelled give an empty string, meaning
    // nothing is shown.
    if (ending == ConnectionEnding::TimedOut)
        return platform::Translate(
            "mail", "The mail server did not complete its answer in time, so the mail dialogue was ended.");
    return {};
}

std::string ConnectFailureText(const ConnectResult &result)
{
    if (result.failure == ConnectFailure::Tls)
        return platform::FillIn(
            platform::Translate("mail", "The secure connection to the mail server failed: %1."), {result.tlsReason});
    return SocketErrorText(result.socketError);
}

MailConnection::MailConnection(ConnectionOptions options) : m_options(std::move(options))
{ }

MailConnection::~MailConnection()
{
    close();
}

ConnectResult MailConnection::open(const ServerAddress &server)
{
    // Closing first lets open() be called again on the same object; m_ending is set afterwards
    // because close() turns Open into Closed.
    close();
    // Every later deadlineAfter is capped by this. Example: dialogue 60 s, reply 15 s; a readLine
    // started 50 s in gets only 10 s.
    m_dialogueEnd = Clock::now() + m_options.limits.dialogue;
    m_ending = ConnectionEnding::Open;
    const Clock::time_point deadline = deadlineAfter(m_options.limits.connect);
    ConnectResult result = connectSocket(server, deadline);
    if (result.ok() && server.useTls)
        result = startTls(server.host, deadline);
    // Frees any half-built TLS objects and the socket; m_ending keeps TimedOut or Cancelled if
    // waitUntil set it, else becomes Closed.
    if (!result.ok())
        close();
    return result;
}

ConnectResult MailConnection::connectSocket(const ServerAddress &server, Clock::time_point deadline)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *addresses = nullptr;
    // AF_UNSPEC returns IPv4 and IPv6 candidates; the port goes in as a decimal service string.
    const int resolved = getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &addresses);
    if (resolved != 0)
        return {ConnectFailure::Connection, SocketErrorFromResolver(resolved, errno), {}};

    // Returned only when the list is empty; each failed address overwrites it, so the last
    // address's error is reported.
    ConnectResult result{ConnectFailure::Connection, kErrorConnectionRefused, {}};
    for (const addrinfo *address = addresses; address != nullptr; address = address->ai_next) {
        // Non-blocking so connect returns at once and the wait goes through waitUntil with its
        // deadline and cancel check.
        const int handle = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (handle < 0) {
            result = {ConnectFailure::SocketCreation, SocketErrorFromErrno(errno), {}};
            continue;
        }
        // Set before waiting because waitUntil polls m_socket.
        m_socket = handle;
        int error = 0;
        if (connect(handle, address->ai_addr, address->ai_addrlen) != 0) {
            error = errno;
            // EINTR is treated like EINPROGRESS. ETIMEDOUT is preset so a failed or cancelled wait
            // reports a time-out; once writable, SO_ERROR holds the real outcome, 0 on success.
            if (error == EINPROGRESS || error == EINTR) {
                error = ETIMEDOUT;
                if (waitUntil(Direction::Write, deadline)) {
                    socklen_t length = sizeof(error);
                    if (getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                        error = errno;
                }
            }
        }
        if (error == 0) {
            freeaddrinfo(addresses);
            m_peerClosed = false;
            return {};
        }
        // Once the shared deadline has passed, each remaining address fails at once with
        // ETIMEDOUT.
        result = {ConnectFailure::Connection, SocketErrorFromErrno(error), {}};
        ::close(handle);
        m_socket = -1;
    }
    freeaddrinfo(addresses);
    return result;
}

ConnectResult MailConnection::startTls(const std::string &host, Clock::time_point deadline)
{
    // Guards the whole handshake, since SSL_connect writes to the socket.
    const SigpipeBlock sigpipeBlock;
    // Stored in members even when a later step fails, so the close() in open() frees it.
    m_tlsContext = SSL_CTX_new(TLS_client_method());
    if (m_tlsContext == nullptr)
        return {ConnectFailure::Tls, 0, tlsFailureReason(nullptr)};
    SSL_CTX_set_min_proto_version(m_tlsContext, TLS1_2_VERSION);
    // With SSL_VERIFY_PEER and no callback, the handshake fails when the chain does not verify
    // against the default store plus the extra file.
    SSL_CTX_set_verify(m_tlsContext, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_default_verify_paths(m_tlsContext);
    // The extra file is added to the default paths, not used instead of them.
    if (!m_options.extraTrustedCertificates.empty() &&
        SSL_CTX_load_verify_locations(m_tlsContext, m_options.extraTrustedCertificates.c_str(), nullptr) != 1)
        return {ConnectFailure::Tls, 0, platform::Translate("mail", "the trusted certificates could not be read")};

    m_tls = SSL_new(m_tlsContext);
    if (m_tls == nullptr || SSL_set_fd(m_tls, m_socket) != 1)
        return {ConnectFailure::Tls, 0, tlsFailureReason(m_tls)};
    // The certificate must name the server we were asked for: its address when an address
    // was given, else its host name (also sent as the server name indication).
    if (isAddressLiteral(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_tls), host.c_str());
    } else {
        SSL_set_tlsext_host_name(m_tls, host.c_str());
        SSL_set1_host(m_tls, host.c_str());
    }

    // Clears older errors so tlsFailureReason reads only those from this handshake.
    ERR_clear_error();
    // On a non-blocking socket SSL_connect keeps asking to read or write until it can progress;
    // every wait counts against the same connect deadline.
    for (;;) {
        const int done = SSL_connect(m_tls);
        if (done == 1)
            return {};
        const int error = SSL_get_error(m_tls, done);
        Direction wanted = Direction::Read;
        if (error == SSL_ERROR_WANT_WRITE)
            wanted = Direction::Write;
        else if (error != SSL_ERROR_WANT_READ)
            return {ConnectFailure::Tls, 0, tlsFailureReason(m_tls)};
        if (!waitUntil(wanted, deadline))
            return {ConnectFailure::Tls, 0,
                platform::Translate("mail", "the server did not complete the handshake in time")};
    }
}

MailConnection::Clock::time_point MailConnection::deadlineAfter(std::chrono::milliseconds wait) const
{
    return std::min(Clock::now() + wait, m_dialogueEnd);
}

// False when the deadline passed (the dialogue then counts as timed out), the caller
// cancelled, or the wait failed.
bool MailConnection::waitUntil(Direction direction, Clock::time_point deadline)
{
    // Error and hang-up states also end poll, and the following read or write then finds the
    // failure.
    pollfd watch{m_socket, direction == Direction::Read ? short{POLLIN} : short{POLLOUT}, 0};
    for (;;) {
        // Cancel is checked before the deadline, so it wins when both hold.
        if (m_options.cancel != nullptr && m_options.cancel->load()) {
            m_ending = ConnectionEnding::Cancelled;
            return false;
        }
        if (Clock::now() >= deadline) {
            m_ending = ConnectionEnding::TimedOut;
            return false;
        }
        const int ready = poll(&watch, 1, pollMilliseconds(deadline));
        if (ready > 0)
            return true;
        // EINTR is retried; other poll errors return false without touching m_ending, so a later
        // close() records Closed.
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Returns the byte count, -1 to retry after waiting for `wanted`, or 0 when the connection ended
// or failed. TLS may need to write while reading, hence WANT_WRITE.
long MailConnection::receiveSome(char *buffer, std::size_t size, Direction &wanted)
{
    wanted = Direction::Read;
    if (m_tls == nullptr) {
        const ssize_t count = recv(m_socket, buffer, size, 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return -1;
        // Both an orderly close (0) and other recv errors count as the end of the connection.
        return count < 0 ? 0 : count;
    }
    const SigpipeBlock sigpipeBlock;
    const int count = SSL_read(m_tls, buffer, static_cast<int>(size));
    if (count > 0)
        return count;
    const int error = SSL_get_error(m_tls, count);
    if (error == SSL_ERROR_WANT_READ)
        return -1;
    if (error == SSL_ERROR_WANT_WRITE) {
        wanted = Direction::Write;
        return -1;
    }
    // Every other TLS error, including a clean close_notify, counts as the end.
    return 0;
}

// Waits for more bytes and appends them to m_pending; false when the connection has
// closed, failed or stayed silent until the deadline.
bool MailConnection::receiveMore(Clock::time_point deadline)
{
    std::array<char, 4096> buffer{};
    while (isOpen() && !m_peerClosed) {
        Direction wanted = Direction::Read;
        const long count = receiveSome(buffer.data(), buffer.size(), wanted);
        if (count > 0) {
            m_pending.append(buffer.data(), static_cast<std::size_t>(count));
            return true;
        }
        if (count == 0) {
            // Not closed here, so readLine can still hand out a partial line, and close() later
            // skips SSL_shutdown.
            m_peerClosed = true;
            return false;
        }
        if (!waitUntil(wanted, deadline))
            break;
    }
    // Also reached when the peer had already closed: the loop does not run and the connection is
    // torn down.
    close();
    return false;
}

std::optional<std::string> MailConnection::readLine(std::size_t maxKept)
{
    std::string line;
    // One deadline per line, not per chunk received.
    const Clock::time_point deadline = deadlineAfter(m_options.limits.reply);
    for (;;) {
        // Checked on every line too: a server that talks without pause never makes the
        // waits below run out.
        if (isOpen() && Clock::now() >= deadline) {
            m_ending = ConnectionEnding::TimedOut;
            close();
            return std::nullopt;
        }
        const std::size_t end = m_pending.find("\r\n");
        // Example: m_pending "250 OK\r\n354" gives end 6 and take 8; the line is "250 OK\r\n" and
        // "354" stays for the next call.
        const std::size_t take = end == std::string::npos ? m_pending.size() : end + 2;
        // With maxKept 5 only "250 O" is kept and the rest, CR LF included, is erased, so an
        // over-long line comes back without its CR LF.
        if (line.size() < maxKept)
            line.append(m_pending, 0, std::min(take, maxKept - line.size()));
        m_pending.erase(0, take);
        if (end != std::string::npos)
            return line;
        if (!receiveMore(deadline)) {
            // A partial line before the peer's close is returned once; the next call finds
            // m_pending empty and ends with nullopt.
            if (m_peerClosed && !line.empty())
                return line;
            close();
            return std::nullopt;
        }
    }
}

// Mirrors receiveSome; MSG_NOSIGNAL keeps plain send from raising SIGPIPE, so only the TLS path
// needs the guard.
long MailConnection::sendSome(std::string_view text, Direction &wanted)
{
    wanted = Direction::Write;
    if (m_tls == nullptr) {
        const ssize_t count = send(m_socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return -1;
        return count < 0 ? 0 : count;
    }
    const SigpipeBlock sigpipeBlock;
    // After a WANT result nothing is removed from text, so the retry passes the same bytes, as
    // SSL_write requires.
    const int count = SSL_write(m_tls, text.data(), static_cast<int>(text.size()));
    if (count > 0)
        return count;
    const int error = SSL_get_error(m_tls, count);
    if (error == SSL_ERROR_WANT_WRITE)
        return -1;
    if (error == SSL_ERROR_WANT_READ) {
        wanted = Direction::Read;
        return -1;
    }
    return 0;
}

bool MailConnection::write(std::string_view text)
{
    // One reply-limit deadline covers all of text, not each chunk.
    const Clock::time_point deadline = deadlineAfter(m_options.limits.reply);
    while (isOpen() && !text.empty()) {
        Direction wanted = Direction::Write;
        const long count = sendSome(text, wanted);
        if (count > 0)
            text.remove_prefix(static_cast<std::size_t>(count));
        else if (count == 0 || !waitUntil(wanted, deadline))
            close();
    }
    // A write on an already closed connection sends nothing and returns false.
    return isOpen();
}

void MailConnection::giveUp()
{
    // Only an open connection is marked TimedOut; a closed one keeps the reason it already has.
    if (isOpen())
        m_ending = ConnectionEnding::TimedOut;
    close();
}

void MailConnection::close()
{
    // TimedOut and Cancelled are kept so ending() still says why.
    if (m_ending == ConnectionEnding::Open)
        m_ending = ConnectionEnding::Closed;
    if (m_tls != nullptr) {
        const SigpipeBlock sigpipeBlock;
        // Skips sending close_notify when the peer has already closed.
        if (!m_peerClosed)
            SSL_shutdown(m_tls);
        SSL_free(m_tls);
        m_tls = nullptr;
    }
    if (m_tlsContext != nullptr) {
        SSL_CTX_free(m_tlsContext);
        m_tlsContext = nullptr;
    }
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    // Clears leftover bytes so a reopened connection does not hand out old data.
    m_pending.clear();
}

} // namespace tavrik::mail
