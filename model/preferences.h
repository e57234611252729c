// The Preferences sheet's working copies and its apply procedure. The pages fill a
// PreferencesPages from the settings when the sheet opens, edit it, and hand it back to
// ApplyPreferences, which checks it and, only when every check passes, stores it into the
// settings held in memory. Nothing here writes the settings store: that happens when the
// program closes.
#pragma once

#include "macros/macro_list.h"
#include "model/settings.h"
#include "platform/message_boxes.h"
#include "platform/settings_backend.h"
#include "platform/suppressible_message.h"

#include <cstdint>
#include <string>

namespace tavrik::model {

// Speed range of the Recording page's slider; 6 is where it stands for the recorded speed.
inline constexpr int32_t kSlowestSpeed = 1;
inline constexpr int32_t kFastestSpeed = 11;
inline constexpr int32_t kSliderForRecordedSpeed = 6;

struct PreferencesPages {
    // Macro Type
    int32_t defaultMacroType = MacroTypeButton::ProgramList;

    // Recording
    int32_t recordKeyboard = 1;
    int32_t recordMouse = 1;
    int32_t sliderSpeed = 5; // 1 to 11
    bool recordedSpeed = false;
    int32_t showProgress = 0;
    int32_t progressX = 0;
    int32_t progressY = 0;
    int32_t repeatType = macros::RepeatType::Count;
    int32_t repeatCount = 1;
    int32_t repeatHours = 0;
    int32_t repeatMinutes = 0;
    int32_t repeatSeconds = 0;

    // Program
    std::string activationHotKey;
    std::string enableDisableHotKey;
    std::string stopHotKey;
    std::string newPassword;
    std::string passwordAgain;
    std::string oldPassword;
    // Set by typing into either new-password field; the old password is asked for only then.
    bool passwordEdited = false;
    std::string emailServer;
    std::string emailPort;
    int32_t emailSsl = 0;
    std::string smtpServer;
    std::string smtpPort;
    int32_t smtpSsl = 0;
    std::string emailUserId;
    std::string emailPassword;

    // Colors
    uint32_t specialKeyColor = 0xff0000;
    uint32_t eventColor = 0x800080;
    uint32_t commentColor = 0x286000;
    uint32_t textColor = 0;
    uint32_t backColor = 0xffffff;
    int32_t specialBold = 0;
    int32_t eventBold = 0;
    int32_t commentBold = 0;
    int32_t textBold = 0;
};

// Which pages were shown since the sheet opened: the speed and the hot keys are only
// taken from pages whose controls exist.
struct PagesShown {
    bool recording = false;
    bool program = false;
};

// The working copies as the sheet opens: every value from the settings, both new-password
// fields holding the current password and the old-password field empty.
[[nodiscard]] PreferencesPages PagesFromSettings(const Settings &settings);

// The Colors page's "&Reset": the built-in colours, no bold.
void ResetColors(PreferencesPages &pages);

// Where the apply procedure shows its messages and reads the macros' hot keys.
struct ApplyServices {
    const macros::MacroList &list;
    platform::MessageBoxes &boxes;
    platform::DoNotShowAgainBox &suppressible;
    platform::SettingsBackend &profile;
};

// The steps of the apply procedure, in order: password checks, the email-server note, the
// repeat-time check, the hot key fallbacks, the until-stopped note, then storing. The first
// failing check shows its message and leaves `settings` untouched. True when stored.
[[nodiscard]] bool ApplyPreferences(
    Settings &settings, const PreferencesPages &pages, PagesShown shown, const ApplyServices &services);

inline constexpr std::string_view kNoEmailServerKey = "NoEmailServer";
inline constexpr std::string_view kStopForeverKey = "StopForever";

} // namespace tavrik::model
