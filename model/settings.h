// The program's preferences: read once when the main window starts, held in memory while
// the program runs, and written back all together when it closes.
#pragma once

#include "macros/event_list.h"
#include "platform/password_protector.h"
#include "platform/settings_backend.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrik::model {

using platform::PasswordProtector;
using platform::SettingsBackend;
using platform::StoredValue;

// The kinds of macro by the identifiers of their buttons, on the wizard's Create Macro page
// and on the Preferences' Macro Type page; "Default Macro Type" stores one of them.
namespace MacroTypeButton {
inline constexpr int32_t ProgramList = 1006;
inline constexpr int32_t Recorded = 1007;
inline constexpr int32_t Activate = 1176;
inline constexpr int32_t Menu = 1261;
} // namespace MacroTypeButton

struct WindowRect {
    int32_t left = -1;
    int32_t top = -1;
    int32_t right = -1;
    int32_t bottom = -1;
};

struct Settings {
    int32_t playbackSpeed = 5;
    int32_t recordMouse = 1;
    int32_t recordKeyboard = 1;
    int32_t repeatCount = 1;
    int32_t repeatType = macros::RepeatType::Count;
    int32_t repeatHours = 0;
    int32_t repeatMinutes = 0;
    int32_t repeatSeconds = 0;
    int32_t defaultMacroType = MacroTypeButton::ProgramList;
    int32_t showProgress = 0;
    int32_t progressX = 0;
    int32_t progressY = 0;
    WindowRect window;
    // Never empty after reading: an empty stored value means the sample file.
    std::string lastFileName;
    std::string activationHotKey;
    // Never empty after reading: an empty stored value means "Pause".
    std::string stopHotKey;
    std::string enableDisableHotKey;
    std::string securePassword; // clear text, in memory only
    std::string emailServer;
    std::string emailUserId;
    std::string emailPassword; // clear text, in memory only
    std::string emailPort;
    int32_t emailSsl = 0;
    std::string smtpServer;
    std::string smtpPort;
    int32_t smtpSsl = 0;
    uint32_t commentColor = 0x286000;
    uint32_t specialKeyColor = 0xff0000;
    uint32_t eventColor = 0x800080;
    uint32_t textColor = 0;
    uint32_t backColor = 0xffffff;
    int32_t commentBold = 0;
    int32_t specialBold = 0;
    int32_t eventBold = 0;
    int32_t textBold = 0;
};

inline constexpr std::string_view kDefaultStopHotKey = "Pause";

// One number or text: the stored value, or `fallback`, which is then stored too. A stored
// number that is not a number counts as missing.
int32_t ReadNumber(SettingsBackend &store, std::string_view name, int32_t fallback);
std::string ReadText(SettingsBackend &store, std::string_view name, std::string_view fallback);

struct ReadResult {
    Settings settings;
    bool firstRun = false;
};

// Reads every value in the order the program always has, so that the missing ones are
// written back in that order. On a first run (no "Playback Speed") every value is first
// written from the initial values, with `currentWindow` as the window's rectangle.
ReadResult ReadAllSettings(SettingsBackend &store, PasswordProtector &protector, const WindowRect &currentWindow);

struct WriteReport {
    bool durable = false; // everything written and made durable
    // A password could not be protected (no usable key): its previous stored form, and
    // the "Encrypted" flag that goes with it, were kept as they were.
    bool passwordsKept = false;
    explicit operator bool() const { return durable; }
};

// Writes every value: "Last File Name" empty for the sample file, the window's rectangle
// as it is now, the passwords protected, and "Path" last.
[[nodiscard]] WriteReport WriteAllSettings(SettingsBackend &store, PasswordProtector &protector,
    const Settings &settings, const WindowRect &currentWindow, std::string_view programPath);

// The older scrambled form of the two passwords (each character exclusive-or a one-byte
// key, one key per value); applying it twice gives the text back.
std::string ScrambleSecurePassword(std::string_view text);
std::string ScrambleEmailPassword(std::string_view text);

inline constexpr std::string_view kSecurePasswordName = "Secure Password";
inline constexpr std::string_view kEmailPasswordName = "EmailPwd";

} // namespace tavrik::model
