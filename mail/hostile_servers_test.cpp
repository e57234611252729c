// Mail dialogues against servers that misbehave on purpose, on loopback: each dialogue
// ends within its limits and says why.
#include "email_check.h"
#include "mail/testing/test_servers.h"
#include "smtp_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tavrik::mail {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Accepts one connection and talks to it with `script` until the client goes or the
// server is destroyed. The script reads commands with `command` and writes with `say`.
class HostileServer {
public:
    class Peer {
    public:
        Peer(int socket, const std::atomic<bool> &stopping) : m_socket(socket), m_stopping(stopping) { }
        // False once the client has gone or the server is stopping.
        bool say(const std::string &text)
        {
            if (m_stopping)
                return false;
            pollfd watch{m_socket, POLLOUT, 0};
            if (poll(&watch, 1, 200) <= 0)
                return !m_stopping; // the client reads slowly: try again
            return send(m_socket, text.data(), text.size(), MSG_NOSIGNAL) >= 0;
        }
        // The next command line without its CR LF; nothing once the client has gone.
        std::optional<std::string> command()
        {
            std::string line;
            char byte = 0;
            while (!m_stopping) {
                pollfd watch{m_socket, POLLIN, 0};
                if (poll(&watch, 1, 100) <= 0)
                    continue;
                if (recv(m_socket, &byte, 1, 0) != 1)
                    return std::nullopt;
                line += byte;
                if (line.ends_with("\r\n")) {
                    line.resize(line.size() - 2);
                    commands += line + "\n";
                    return line;
                }
            }
            return std::nullopt;
        }
        std::string commands;

    private:
        int m_socket;
        const std::atomic<bool> &m_stopping;
    };

    explicit HostileServer(std::function<void(Peer &)> script) : m_script(std::move(script))
    {
        m_listener = testing::ListenOnLoopback(m_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~HostileServer()
    {
        m_stopping = true;
        shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        close(m_listener);
    }
    HostileServer(const HostileServer &) = delete;
    HostileServer &operator=(const HostileServer &) = delete;

    [[nodiscard]] std::uint16_t port() const { return m_port; }
    // The commands the client sent, one a line (complete once the server is destroyed or
    // the client has gone).
    std::string commands()
    {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_commands;
    }

private:
    void serve()
    {
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        Peer peer(client, m_stopping);
        m_script(peer);
        m_commands = peer.commands;
        close(client);
    }

    std::function<void(Peer &)> m_script;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::string m_commands;
    std::thread m_thread;
};

using Peer = HostileServer::Peer;

// Limits short enough for a test; the dialogue limit is what each case must stay within.
ConnectionOptions ShortLimits()
{
    ConnectionOptions options;
    options.limits.connect = 2s;
    options.limits.reply = 2s;
    options.limits.dialogue = 4s;
    return options;
}

class FixedEnvironment final : public MailEnvironment {
public:
    std::string computerName() const override { return "TAVRIKTEST"; }
    std::tm localTime() const override { return {}; }
};

MailSettings SettingsFor(std::uint16_t port)
{
    MailSettings settings;
    settings.emailServer = settings.smtpServer = "127.0.0.1";
    settings.emailPort = settings.smtpPort = std::to_string(port);
    settings.emailUserId = "ann";
    settings.emailPwd = "s3cret";
    return settings;
}

const SmtpMessage kMessage{"to@example.org", "me@example.org", "Hello", "Body"};

// A POP3 server that logs anyone in and answers STAT with `stat`; `retrieve` answers RETR.
std::function<void(Peer &)> Pop3(std::string stat, std::function<void(Peer &)> retrieve)
{
    return [stat = std::move(stat), retrieve = std::move(retrieve)](Peer &peer) {
        peer.say("+OK ready\r\n");
        while (const std::optional<std::string> command = peer.command()) {
            if (command->starts_with("STAT"))
                peer.say(stat);
            else if (command->starts_with("RETR"))
                retrieve(peer);
            else if (!peer.say("+OK\r\n") || *command == "QUIT")
                return;
        }
    };
}

struct HostileCase {
    const char *name;
    bool smtp;
    std::function<void(Peer &)> script;
};

class HostileServers : public ::testing::TestWithParam<HostileCase> { };

TEST_P(HostileServers, EndWithinTheDialogueLimitAndSayWhy)
{
    const HostileCase &hostile = GetParam();
    HostileServer server(hostile.script);
    const ConnectionOptions options = ShortLimits();
    const Clock::time_point start = Clock::now();
    std::string failure;
    if (hostile.smtp) {
        const FixedEnvironment environment;
        const MailResult sent = SendMail(SettingsFor(server.port()), kMessage, environment, options);
        EXPECT_FALSE(sent.ok);
        failure = sent.failure;
    } else {
        const CheckResult checked = CheckEmail(SettingsFor(server.port()), options, {});
        EXPECT_TRUE(checked.headers.empty());
        failure = checked.failure;
    }
    const auto took = Clock::now() - start;
    EXPECT_LT(took, options.limits.dialogue + 1s);
    EXPECT_EQ(failure, DialogueEndingText(ConnectionEnding::TimedOut));
}

std::vector<HostileCase> HostileCases()
{
    return {
        {"SmtpFloodOfContinuationLines", true,
            [](Peer &peer) {
                while (peer.say("220-still greeting\r\n220-and more\r\n")) { }
            }},
        {"SmtpEndlessLine", true,
            [](Peer &peer) {
                while (peer.say(std::string(4096, 'x'))) { }
            }},
        {"SmtpSilentServer", true, [](Peer &peer) { (void)peer.command(); }},
        {"Pop3EndlessMessage", false,
            Pop3("+OK 1 100\r\n",
                [](Peer &peer) {
                    peer.say("+OK\r\nFrom: a\r\n");
                    while (peer.say("X-Filler: more of the same header block\r\n")) { }
                })},
        {"Pop3SilentServer", false, [](Peer &peer) { (void)peer.command(); }},
    };
}

std::string CaseName(const ::testing::TestParamInfo<HostileCase> &param)
{
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Mail, HostileServers, ::testing::ValuesIn(HostileCases()), CaseName);

TEST(HostileServer, AHugeStatCountReadsOnlyTheNewestMessages)
{
    HostileServer server(Pop3("+OK 2000000000 1\r\n", [](Peer &peer) { peer.say("-ERR no such message\r\n"); }));
    ConnectionOptions options = ShortLimits();
    options.limits.dialogue = 30s;
    long counted = 0;
    const Clock::time_point start = Clock::now();
    const CheckResult checked = CheckEmail(SettingsFor(server.port()), options, [&](long count) { counted = count; });
    EXPECT_LT(Clock::now() - start, 20s);
    EXPECT_EQ(counted, 2000000000);
    EXPECT_EQ(checked.outcome, CheckOutcome::NoMail);
    EXPECT_TRUE(checked.failure.empty());
    const std::string commands = server.commands();
    // The first refusal makes the client try the form without the space once; after
    // that every message is asked for once, from the 1,000th newest to the newest.
    EXPECT_NE(commands.find("RETR 1999999001 \n"), std::string::npos);
    EXPECT_NE(commands.find("RETR 2000000000\n"), std::string::npos);
    EXPECT_EQ(commands.find("RETR 1999999000"), std::string::npos);
    size_t retrieves = 0;
    for (size_t at = commands.find("RETR"); at != std::string::npos; at = commands.find("RETR", at + 1))
        ++retrieves;
    EXPECT_EQ(retrieves, 1001U);
}

TEST(HostileServer, ACancelEndsTheDialogueAtOnce)
{
    HostileServer server([](Peer &peer) { (void)peer.command(); });
    ConnectionOptions options = ShortLimits();
    options.limits.reply = 30s;
    options.limits.dialogue = 60s;
    std::atomic<bool> cancel = false;
    options.cancel = &cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(300ms);
        cancel = true;
    });
    const Clock::time_point start = Clock::now();
    const FixedEnvironment environment;
    const MailResult sent = SendMail(SettingsFor(server.port()), kMessage, environment, options);
    canceller.join();
    EXPECT_FALSE(sent.ok);
    EXPECT_TRUE(sent.failure.empty()); // the user asked for it: nothing to tell
    EXPECT_LT(Clock::now() - start, 2s);
}

} // namespace
} // namespace tavrik::mail
