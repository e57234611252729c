// A Macro Wizard over test doubles, on Qt's offscreen platform: scripted message boxes, a
// recorder the test finishes by hand, a pretend desktop and launcher.
#pragma once

#include "wizard/macro_wizard.h"
#include "wizard/wizard_ids.h"
#include "wizard/wizard_sheet.h"

#include "platform/testing/fake_program_launcher.h"
#include "platform/testing/fake_window_services.h"
#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"
#include "widgets/control_ids.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace tavrik::wizard::testing {

// Records nothing by itself: the test captures events and ends the recording.
class ManualRecorder final : public model::MacroRecorder {
public:
    void startRecording(model::RecordingWindow &window, macros::EventList &events, bool keyboard, bool mouse) override
    {
        events.clear();
        m_window = &window;
        m_events = &events;
        lastKeyboard = keyboard;
        lastMouse = mouse;
        ++starts;
        window.hideForRecording();
        window.recordingStarted();
    }
    [[nodiscard]] bool recording() const override { return m_window != nullptr; }
    [[nodiscard]] std::string stopKeyText() const override { return "Pause"; }

    // Ends the recording with `count` key events captured.
    void finish(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            m_events->append(macros::MakeEvent(TK_WM_KEYDOWN, 0x41, 0, static_cast<int32_t>(i)));
        model::RecordingWindow *window = m_window;
        m_window = nullptr;
        window->showAfterRecording();
        window->recordingEnded();
    }

    int starts = 0;
    bool lastKeyboard = false;
    bool lastMouse = false;

private:
    model::RecordingWindow *m_window = nullptr;
    macros::EventList *m_events = nullptr;
};

class SilentSuppressible final : public platform::DoNotShowAgainBox {
public:
    bool show(std::string_view, std::string_view text, bool &doNotShowAgain) override
    {
        shown.emplace_back(text);
        doNotShowAgain = false;
        return true;
    }
    std::vector<std::string> shown;
};

struct WizardFixture {
    WizardFixture()
    {
        platform::testing::OffscreenApplication();
        wizard = std::make_unique<MacroWizard>(WizardServices{list, settings, boxes, suppressible, profile, recorder,
            windows, launcher, platform::UsEnglishKeyNames(), [] { return false; }, {}, {}});
    }

    // Handles the queued button updates of the pages.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The identifier the current page carries as its object name (the page's Dialog); 0 for none.
    [[nodiscard]] int current() const
    {
        return sheet->currentPage() != nullptr ? sheet->currentPage()->objectName().toInt() : 0;
    }
    void startAdd()
    {
        sheet = wizard->prepareAdd(nullptr);
        settle();
    }
    // Add, up to the record page of a new recorded macro.
    void toRecordPage()
    {
        startAdd();
        click(model::MacroTypeButton::Recorded);
        next();
        next();
        next();
    }
    void startEdit(size_t row)
    {
        sheet = wizard->prepareEdit(nullptr, list.row(row));
        settle();
    }
    void next()
    {
        sheet->next();
        settle();
    }
    void back()
    {
        sheet->back();
        settle();
    }
    // Clicks the button with the identifier `id` on the current page.
    void click(int id)
    {
        if (auto *button = control<QAbstractButton>(id); button != nullptr)
            button->click();
        settle();
    }
    template <typename Widget>
    Widget *control(int id)
    {
        return widgets::FindById<Widget>(*sheet->currentPage(), id);
    }

    macros::MacroList list;
    model::Settings settings;
    platform::testing::ScriptedMessageBoxes boxes;
    SilentSuppressible suppressible;
    platform::testing::MemorySettingsBackend profile;
    ManualRecorder recorder;
    platform::testing::FakeWindowServices windows;
    platform::testing::FakeProgramLauncher launcher;
    std::unique_ptr<MacroWizard> wizard;
    std::unique_ptr<WizardSheet> sheet;
};

} // namespace tavrik::wizard::testing
