/*
 * Drives the logging wrappers with a log that keeps note lines always and detail lines only when
 * verbose, a box that always answers No, and a notification service that is either running or not.
 */
#include "platform/logged_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrik::platform {
namespace {

class RecordedLog final : public ActivityLog {
public:
    explicit RecordedLog(bool verbose) : m_verbose(verbose) { }
    void note(std::string_view text) override { lines.emplace_back(text); }
    void detail(std::string_view text) override
    {
        if (m_verbose)
            lines.emplace_back(text);
    }
    [[nodiscard]] bool verbose() const override { return m_verbose; }
    std::vector<std::string> lines;

private:
    bool m_verbose;
};

// Answers No and counts calls, so the tests see both that the answer is passed back and that each
// box reaches it once.
class AnsweringBoxes final : public MessageBoxes {
public:
    MessageAnswer show(std::string_view, std::string_view, MessageIcon, MessageButtons) override
    {
        ++shown;
        return MessageAnswer::No;
    }
    int shown = 0;
};

class Service final : public DesktopNotifications {
public:
    explicit Service(bool running) : m_running(running) { }
    bool notify(const std::string &, const std::string &) override { return m_running; }

private:
    bool m_running;
};

TEST(LoggedMessagesTest, ErrorsAndWarningsAreLoggedOtherBoxesOnlyWhenVerbose)
{
    // Caption and text stay "Error" and "It failed." throughout, so only the entry's prefix
    // follows the icon; Question and Information go to detail and vanish from a quiet log.
    const struct {
        MessageIcon icon;
        bool verbose;
        const char *logged; // empty: nothing
    } cases[] = {
        {MessageIcon::Error, false, "error box Error: It failed."},
        {MessageIcon::Warning, false, "warning box Error: It failed."},
        {MessageIcon::Question, false, ""},
        {MessageIcon::Information, false, ""},
        {MessageIcon::None, true, "message box Error: It failed."},
    };
    for (const auto &c : cases) {
        RecordedLog log(c.verbose);
        AnsweringBoxes boxes;
        LoggedMessageBoxes logged(boxes, log);
        EXPECT_EQ(logged.show("Error", "It failed.", c.icon, MessageButtons::YesNo), MessageAnswer::No);
        // Logging never replaces showing: the box is shown once in every case.
        EXPECT_EQ(boxes.shown, 1);
        EXPECT_EQ(
            log.lines, std::string(c.logged).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged})
            << static_cast<int>(c.icon);
    }
}

TEST(LoggedMessagesTest, NotificationsAreLoggedWithWhetherTheyWereShown)
{
    for (const bool running : {true, false}) {
        RecordedLog log(false);
        Service service(running);
        LoggedNotifications logged(service, log);
        EXPECT_EQ(logged.notify("Tavrik", "No macro."), running);
        // Exactly one line is logged either way; its prefix tells whether the service showed the
        // notification.
        ASSERT_EQ(log.lines.size(), 1U);
        EXPECT_EQ(log.lines[0],
            running ? "notification Tavrik: No macro." : "notification (no notification service) Tavrik: No macro.");
    }
}

} // namespace
} // namespace tavrik::platform
