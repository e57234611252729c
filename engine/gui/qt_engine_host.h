// The engine's host in the Qt program: the main window's message queue is the Qt event
// queue of this object, timers are QTimers, and the playback windows are Qt dialogs.
#pragma once

#include "engine/engine_host.h"
#include "engine/playback_engine.h"
#include "mail/gui/background_task.h"
#include "mail/mail_program.h"
#include "mail/mail_settings.h"
#include "platform/message_boxes.h"
#include "platform/window_services.h"
#include "playback_windows.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace tavrik::engine::gui {

// What the host asks of the main window.
struct MainWindowLinks {
    QWidget *owner = nullptr;
    std::function<EngineSettings()> settings;
    std::function<mail::MailSettings()> mailSettings;
    std::function<bool()> closeAfterRun;
    std::function<void()> close;
    std::function<void()> show;
    std::function<void()> toggleAll;
    // Tells the user something without a box (EngineHost::tellWithoutFocus).
    std::function<void(const std::string &)> tellWithoutFocus;
    // News that matters only while the main window is hidden (mail found by a check).
    std::function<void(const std::string &)> tellWhileHidden;
    std::function<std::optional<size_t>(const macros::MenuMacro &)> showMenu;
    // Where the email list looks for the user's mail program.
    mail::XdgFolders mailFolders;
};

class QtEngineHost final : public QObject, public EngineHost {
public:
    QtEngineHost(MainWindowLinks links, platform::MessageBoxes &boxes, platform::WindowServices &windows);
    ~QtEngineHost() override;

    // Messages and ticks go to `engine` from now on (null: dropped).
    void setEngine(PlaybackEngine *engine) { m_engine = engine; }

    void post(EngineMessage message) override;
    void runAfter(int milliseconds, std::function<void()> then) override;
    void startWindowTimer() override;
    void stopWindowTimer() override;
    [[nodiscard]] int64_t now() override;
    [[nodiscard]] EngineSettings settings() override;
    [[nodiscard]] bool closeAfterRun() override;
    void closeMainWindow() override;
    void showMainWindow() override;
    void toggleAllMacros() override;

    [[nodiscard]] bool progressOpen() override { return m_progress != nullptr; }
    void openProgress(int32_t x, int32_t y) override;
    void setProgressRepeatText(const std::string &text, bool resetBar) override;
    void setProgressPercent(int percent) override;
    void setProgressMouse(const std::string &text) override;
    void closeProgress() override;
    [[nodiscard]] CMacroProgressDlg *progressWindow() const { return m_progress.get(); }

    bool showPause(int32_t x, int32_t y, const std::string &message) override;
    std::optional<std::string> askEnterData(const std::string &label) override;
    std::optional<size_t> showMenu(const macros::MenuMacro &menu) override;
    void startEmail(const std::array<std::string, 4> &fields, unsigned number) override;
    void cancelEmail() override;
    [[nodiscard]] MailOutcome takeMailOutcome(unsigned number) override;
    void showEmailList() override;
    void showNotice(std::string_view caption, std::string_view text, platform::MessageIcon icon) override;
    void tellWithoutFocus(const std::string &text) override;

private:
    MainWindowLinks m_links;
    platform::MessageBoxes &m_boxes;
    platform::WindowServices &m_windows;
    PlaybackEngine *m_engine = nullptr;
    QTimer m_windowTimer; // timer 2
    std::unique_ptr<CMacroProgressDlg> m_progress;
    mail::BackgroundTask m_mail{this};
    std::map<unsigned, MailOutcome> m_mailOutcomes;
};

} // namespace tavrik::engine::gui
