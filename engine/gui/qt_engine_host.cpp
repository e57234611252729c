/*
 * Implements the engine's host on Qt. Posted messages and delayed calls run on this object's
 * thread through queued invocations and QTimers, and a 250 ms timer drives the engine's
 * windowTick. Main-window actions go through MainWindowLinks callbacks; most of them are checked
 * for being set before use. The pause and data dialogs run modally with exec(), while the progress
 * window is owned through a unique_ptr, and its updates do nothing while it is closed. Mail is
 * sent on a BackgroundTask: the worker fills a shared MailOutcome, the completion stores it by
 * number and hands the engine MailDone, and the engine fetches it with takeMailOutcome.
 */
#include "qt_engine_host.h"

#include "mail/gui/email_list_dlg.h"
#include "mail/mail_environment.h"
#include "mail/smtp_client.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <ctime>
#include <memory>

namespace tavrik::engine::gui {

namespace {
constexpr int kWindowTimerMs = 250;
}

QtEngineHost::QtEngineHost(MainWindowLinks links, platform::MessageBoxes &boxes, platform::WindowServices &windows)
    : m_links(std::move(links)), m_boxes(boxes), m_windows(windows)
{
    m_windowTimer.setInterval(kWindowTimerMs);
    // A tick is dropped when no engine is set; the timer runs only between startWindowTimer and
    // stopWindowTimer.
    connect(&m_windowTimer, &QTimer::timeout, this, [this] {
        if (m_engine != nullptr)
            m_engine->windowTick();
    });
}

QtEngineHost::~QtEngineHost() = default;

void QtEngineHost::post(EngineMessage message)
{
    // Called from the libraries' threads too: the call is queued to this object's thread.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            if (m_engine != nullptr)
                m_engine->handleMessage(message);
        },
        Qt::QueuedConnection);
}

void QtEngineHost::runAfter(int milliseconds, std::function<void()> then)
{
    // With this object as the context, the callback is not run if the host is destroyed before the
    // timeout.
    QTimer::singleShot(milliseconds, this, std::move(then));
}

void QtEngineHost::startWindowTimer()
{
    m_windowTimer.start();
}

void QtEngineHost::stopWindowTimer()
{
    m_windowTimer.stop();
}

int64_t QtEngineHost::now()
{
    // Whole seconds since the epoch; the engine's time-based repeats are measured with it.
    return static_cast<int64_t>(std::time(nullptr));
}

EngineSettings QtEngineHost::settings()
{
    // Without a settings link the defaults are used.
    return m_links.settings ? m_links.settings() : EngineSettings{};
}

bool QtEngineHost::closeAfterRun()
{
    // Without the link the answer is false.
    return m_links.closeAfterRun && m_links.closeAfterRun();
}

void QtEngineHost::closeMainWindow()
{
    // As a posted close: the run's own handlers finish first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_links.close)
                m_links.close();
        },
        Qt::QueuedConnection);
}

void QtEngineHost::showMainWindow()
{
    if (m_links.show)
        m_links.show();
}

void QtEngineHost::toggleAllMacros()
{
    if (m_links.toggleAll)
        m_links.toggleAll();
}

void QtEngineHost::openProgress(int32_t x, int32_t y)
{
    // The foreground window is read before the progress window appears, so it can be handed the
    // focus back.
    const platform::WindowId foreground = m_windows.foregroundWindow();
    // Parentless. Any earlier progress window is destroyed when the pointer is replaced.
    m_progress = std::make_unique<CMacroProgressDlg>(nullptr, x, y);
    m_progress->show();
    m_progress->move(x, y);
    // The target program keeps the focus.
    if (foreground != 0)
        m_windows.activate(foreground);
}

void QtEngineHost::setProgressRepeatText(const std::string &text, bool resetBar)
{
    if (!m_progress)
        return;
    // The engine asks for a reset on count and until-stopped lines, but not on time-remaining
    // lines.
    if (resetBar)
        m_progress->setPercent(0);
    m_progress->setRepeatText(text);
}

void QtEngineHost::setProgressPercent(int percent)
{
    if (m_progress)
        m_progress->setPercent(percent);
}

void QtEngineHost::setProgressMouse(const std::string &text)
{
    if (m_progress)
        m_progress->setMouseText(text);
}

void QtEngineHost::closeProgress()
{
    // Destroys the dialog; progressOpen is false afterwards.
    m_progress.reset();
}

bool QtEngineHost::showPause(int32_t x, int32_t y, const std::string &message)
{
    // exec() blocks in a nested event loop until Continue or Cancel; only Continue counts as true.
    CPauseDlg dialog(nullptr, x, y, message);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> QtEngineHost::askEnterData(const std::string &label)
{
    CEnterDataDlg dialog(nullptr, label, m_boxes);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    std::string data = dialog.data();
    // Each line end types the Enter key.
    for (char &c : data)
        if (c == '\n')
            c = '\r';
    return data;
}

std::optional<size_t> QtEngineHost::showMenu(const macros::MenuMacro &menu)
{
    // Without a menu link the answer is nullopt.
    return m_links.showMenu ? m_links.showMenu(menu) : std::nullopt;
}

void QtEngineHost::startEmail(const std::array<std::string, 4> &fields, unsigned number)
{
    // The settings are read once on this thread, and the worker gets its own copy.
    const mail::MailSettings settings = m_links.mailSettings ? m_links.mailSettings() : mail::MailSettings{};
    // Shared, because the worker writes the outcome and the completion, which runs afterwards,
    // reads it.
    auto outcome = std::make_shared<MailOutcome>();
    m_mail.start(
        [settings, fields, outcome](const std::atomic<bool> &cancel) {
            mail::ConnectionOptions options;
            // The task's cancel flag is passed to the connection, which is how cancelEmail reaches
            // the send in progress.
            options.cancel = &cancel;
            const mail::SystemMailEnvironment environment;
            const mail::MailResult sent =
                mail::SendMail(settings, {fields[0], fields[1], fields[2], fields[3]}, environment, options);
            outcome->sent = sent.ok;
            outcome->failure = sent.failure;
        },
        [this, number, outcome] {
            // Stored before the engine is told, so the takeMailOutcome in the engine's handler
            // finds it; it is also stored when no engine is set.
            m_mailOutcomes[number] = *outcome;
            // Handled at once, as the posted message it stands for would be next.
            if (m_engine != nullptr)
                m_engine->handleMessage(MailDone{number});
        });
}

void QtEngineHost::cancelEmail()
{
    m_mail.cancel();
}

MailOutcome QtEngineHost::takeMailOutcome(unsigned number)
{
    const auto found = m_mailOutcomes.find(number);
    // An unknown or already taken number gives a default outcome.
    if (found == m_mailOutcomes.end())
        return {};
    MailOutcome outcome = std::move(found->second);
    m_mailOutcomes.erase(found);
    return outcome;
}

void QtEngineHost::showNotice(std::string_view caption, std::string_view text, platform::MessageIcon icon)
{
    (void)m_boxes.show(caption, text, icon, platform::MessageButtons::Ok);
}

void QtEngineHost::tellWithoutFocus(const std::string &text)
{
    if (m_links.tellWithoutFocus)
        m_links.tellWithoutFocus(text);
}

void QtEngineHost::showEmailList()
{
    const mail::MailSettings settings = m_links.mailSettings ? m_links.mailSettings() : mail::MailSettings{};
    // Modal and parentless; this call returns when the list is closed.
    mail::CEmailListDlg dialog(settings, m_boxes, m_links.mailFolders, nullptr);
    dialog.setMailFound(m_links.tellWhileHidden);
    dialog.exec();
}

} // namespace tavrik::engine::gui
