// The program around the playback engine, for unit tests: a message queue pumped by the
// test, a clock the test moves, and dialogs answered from a script. What the engine asked
// of the user and of the mail and session is logged in `calls`, as "name(arguments)".
#pragma once

#include "engine/engine_host.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tavrik::engine::testing {

// Every member is public, so a test scripts the answers and reads the logs directly; nothing
// queued or scheduled runs until the test pumps the queue or calls advance.
class ScriptedEngineHost final : public EngineHost {
public:
    // A callback from runAfter that advance runs once the clock reaches dueMs.
    struct Pending {
        int64_t dueMs;
        std::function<void()> then;
    };

    // Messages are only queued here; EngineBench::pump hands them to the engine.
    void post(EngineMessage message) override { queue.push_back(message); }
    void runAfter(int milliseconds, std::function<void()> then) override
    {
        // The due time counts from the current clock, so runAfter(250) at 1,000,000 ms falls due
        // at 1,000,250.
        pending.push_back({nowMs + milliseconds, std::move(then)});
    }
    void startWindowTimer() override { windowTimer = true; }
    void stopWindowTimer() override { windowTimer = false; }
    // Whole seconds, truncated: 1,000,999 ms reads as 1000.
    [[nodiscard]] int64_t now() override { return nowMs / 1000; }
    [[nodiscard]] EngineSettings settings() override { return engineSettings; }
    [[nodiscard]] bool closeAfterRun() override { return closeAfter; }
    void closeMainWindow() override { ++closed; }
    void showMainWindow() override { ++shownMainWindow; }
    void toggleAllMacros() override { ++toggledAll; }

    [[nodiscard]] bool progressOpen() override { return progress; }
    void openProgress(int32_t x, int32_t y) override
    {
        progress = true;
        progressAt = {x, y};
        ++progressOpened;
    }
    void setProgressRepeatText(const std::string &text, bool resetBar) override
    {
        repeatTexts.push_back(text);
        // Reset texts stay logged; only the bar goes back to 0.
        if (resetBar)
            percent = 0;
    }
    void setProgressPercent(int value) override { percent = value; }
    void setProgressMouse(const std::string &text) override { mouseText = text; }
    void closeProgress() override { progress = false; }

    bool showPause(int32_t x, int32_t y, const std::string &message) override
    {
        pauses.push_back({std::to_string(x), std::to_string(y), message});
        calls.push_back("showPause(" + pauses.back()[0] + ", " + pauses.back()[1] + ", " + message + ")");
        // With no scripted answer the pause is answered true; each call takes one answer off the
        // front.
        const bool answer = pauseAnswers.empty() || pauseAnswers.front();
        if (!pauseAnswers.empty())
            pauseAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> askEnterData(const std::string &label) override
    {
        dataLabels.push_back(label);
        calls.push_back("askEnterData(" + label + ")");
        // An empty script gives no value; otherwise each answer is used once, in order.
        if (dataAnswers.empty())
            return std::nullopt;
        std::optional<std::string> answer = dataAnswers.front();
        dataAnswers.pop_front();
        return answer;
    }
    // Every call gets the same menuAnswer, and menus are not logged in calls.
    std::optional<size_t> showMenu(const macros::MenuMacro &menu) override
    {
        menusShown.push_back(menu.title);
        return menuAnswer;
    }
    // A mail is only recorded; the test ends it with finishMail.
    void startEmail(const std::array<std::string, 4> &fields, unsigned number) override
    {
        mails.push_back(fields);
        // Only the latest number is kept, and finishMail posts MailDone with it.
        mailNumber = number;
        calls.push_back("startEmail(" + fields[0] + ", " + fields[1] + ", " + fields[2] + ", " + fields[3] + ")");
    }
    void cancelEmail() override { ++mailsCancelled; }
    // The number is ignored; the outcome last set by finishMail is returned.
    [[nodiscard]] MailOutcome takeMailOutcome(unsigned) override { return mailOutcome; }
    // The mail dialogue in progress ends with `outcome`, as the host reports it.
    void finishMail(MailOutcome outcome = {true, {}})
    {
        mailOutcome = std::move(outcome);
        // Only queued: the engine sees MailDone once the test pumps.
        post(MailDone{mailNumber});
    }
    void showEmailList() override
    {
        ++emailLists;
        calls.emplace_back("showEmailList()");
    }
    void showNotice(std::string_view caption, std::string_view text, platform::MessageIcon icon) override
    {
        notices.push_back({std::string(caption), std::string(text), icon});
        calls.push_back("showNotice(" + notices.back().caption + ", " + notices.back().text + ")");
    }

    void tellWithoutFocus(const std::string &text) override
    {
        told.push_back(text);
        calls.push_back("tellWithoutFocus(" + text + ")");
    }

    // Moves the clock on, running what falls due.
    void advance(int milliseconds)
    {
        nowMs += milliseconds;
        // After each callback the scan starts again from the front, because erase invalidates the
        // iterator and the callback may add entries; it stops after a scan that runs nothing.
        // Callbacks therefore run in list order, and one added with a zero delay during advance
        // runs in the same call.
        for (bool ran = true; ran;) {
            ran = false;
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                if (it->dueMs <= nowMs) {
                    auto then = std::move(it->then);
                    // Taken out before it runs, so a callback that schedules itself again is not
                    // rerun by this scan.
                    pending.erase(it);
                    then();
                    ran = true;
                    break;
                }
            }
        }
    }

    std::deque<EngineMessage> queue;
    std::vector<Pending> pending;
    int64_t nowMs = 1'000'000;
    bool windowTimer = false;
    EngineSettings engineSettings{"", "Pause", "", 0, 0};
    bool closeAfter = false;
    int closed = 0;
    int shownMainWindow = 0;
    int toggledAll = 0;
    bool progress = false;
    std::pair<int32_t, int32_t> progressAt{};
    int progressOpened = 0;
    std::vector<std::string> repeatTexts;
    // -1 means no percent was ever set.
    int percent = -1;
    std::string mouseText;
    std::vector<std::vector<std::string>> pauses;
    std::deque<bool> pauseAnswers;
    std::vector<std::string> dataLabels;
    std::deque<std::optional<std::string>> dataAnswers;
    std::vector<std::string> menusShown;
    std::vector<std::string> told;
    std::optional<size_t> menuAnswer;
    std::vector<std::array<std::string, 4>> mails;
    unsigned mailNumber = 0;
    int mailsCancelled = 0;
    MailOutcome mailOutcome;
    int emailLists = 0;
    struct Notice {
        std::string caption;
        std::string text;
        platform::MessageIcon icon;
    };
    std::vector<Notice> notices;
    std::vector<std::string> calls;
};

// Every run-once write succeeds; endSession gives back whatever refusal the test set, nothing by
// default.
class FakeSession final : public SessionControl {
public:
    bool writeRunOnce(const std::string &arguments) override
    {
        runOnce.push_back(arguments);
        calls.push_back("writeRunOnce(" + arguments + ")");
        return true;
    }
    std::optional<std::string> endSession(SessionEnd how) override
    {
        ended.push_back(how);
        // Any value other than Reboot and PowerOff is logged as LogOff.
        calls.emplace_back(how == SessionEnd::Reboot ? "endSession(Reboot)"
                : how == SessionEnd::PowerOff        ? "endSession(PowerOff)"
                                                     : "endSession(LogOff)");
        return refusal;
    }
    std::vector<std::string> runOnce;
    std::vector<SessionEnd> ended;
    std::optional<std::string> refusal;
    // As ScriptedEngineHost::calls.
    std::vector<std::string> calls;
};

} // namespace tavrik::engine::testing
