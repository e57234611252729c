/*
 * Turns the settings into the Preferences sheet's working copies and back. PagesFromSettings
 * copies the values out and maps the stored speed onto the slider, and ResetColors restores the
 * colour fields. ApplyPreferences runs the checks, picks the hot keys through ChooseHotKeys and
 * shows its notes, and only then lets Store copy the pages into the settings. Store and
 * ChooseHotKeys read PagesShown, so pages never shown leave the speed and the hot keys as they
 * are.
 */
#include "preferences.h"
#include "platform/translation.h"

#include <optional>

namespace tavrik::model {

namespace {

// An empty key is no key at all: it cannot be taken by a macro.
bool HotKeyFree(const macros::MacroList &list, const std::string &text)
{
    return text.empty() || macros::IsHotKeyAvailable(list, text, true);
}

std::optional<std::string> PasswordFailure(const Settings &settings, const PreferencesPages &pages)
{
    // The first failing check is reported, in this order: an old password with an empty new one,
    // then differing new and repeated passwords, then a wrong old password.
    if (pages.newPassword.empty() && !pages.oldPassword.empty())
        return platform::Translate("model", "You must supply a password.");
    if (pages.newPassword != pages.passwordAgain)
        return platform::Translate("model", "The passwords do not match.");
    // The old password is checked only when a new-password field was typed into and a password is
    // already set. With no current password, any old-password text passes.
    if (pages.passwordEdited && !settings.securePassword.empty() && pages.oldPassword != settings.securePassword)
        return platform::Translate("model", "The old password you typed is not the valid old password.");
    return std::nullopt;
}

struct ChosenHotKeys {
    std::string activation;
    std::string stop;
    std::string enableDisable;
};

ChosenHotKeys ChooseHotKeys(
    const Settings &settings, const PreferencesPages &pages, PagesShown shown, const macros::MacroList &list)
{
    // Without the Program page shown, the three current keys are kept.
    if (!shown.program)
        return {settings.activationHotKey, settings.stopHotKey, settings.enableDisableHotKey};
    ChosenHotKeys chosen;
    // The macros never hold the activation key, so the current one needs no setting aside.
    chosen.activation = HotKeyFree(list, pages.activationHotKey) ? pages.activationHotKey : settings.activationHotKey;
    // Unlike the other two keys, the stop key never ends up empty: an empty or taken one becomes
    // kDefaultStopHotKey.
    chosen.stop = !pages.stopHotKey.empty() && HotKeyFree(list, pages.stopHotKey) ? pages.stopHotKey
                                                                                  : std::string(kDefaultStopHotKey);
    // A taken enable/disable key is cleared rather than kept.
    chosen.enableDisable = HotKeyFree(list, pages.enableDisableHotKey) ? pages.enableDisableHotKey : std::string();
    return chosen;
}

void Store(Settings &settings, const PreferencesPages &pages, PagesShown shown, ChosenHotKeys hotKeys)
{
    // PagesFromSettings puts the current password into newPassword, so an untouched field stores
    // the same password back.
    settings.securePassword = pages.newPassword;
    settings.activationHotKey = std::move(hotKeys.activation);
    settings.stopHotKey = std::move(hotKeys.stop);
    settings.enableDisableHotKey = std::move(hotKeys.enableDisable);
    settings.emailServer = pages.emailServer;
    settings.emailPort = pages.emailPort;
    settings.emailSsl = pages.emailSsl;
    settings.smtpServer = pages.smtpServer;
    settings.smtpPort = pages.smtpPort;
    settings.smtpSsl = pages.smtpSsl;
    settings.emailUserId = pages.emailUserId;
    settings.emailPassword = pages.emailPassword;
    settings.defaultMacroType = pages.defaultMacroType;
    if (shown.recording)
        settings.playbackSpeed = pages.recordedSpeed ? 0 : pages.sliderSpeed;
    settings.recordKeyboard = pages.recordKeyboard;
    settings.recordMouse = pages.recordMouse;
    settings.repeatCount = pages.repeatCount;
    settings.showProgress = pages.showProgress;
    settings.progressX = pages.progressX;
    settings.progressY = pages.progressY;
    settings.repeatType = pages.repeatType;
    settings.repeatHours = pages.repeatHours;
    settings.repeatMinutes = pages.repeatMinutes;
    settings.repeatSeconds = pages.repeatSeconds;
    settings.specialKeyColor = pages.specialKeyColor;
    settings.eventColor = pages.eventColor;
    settings.commentColor = pages.commentColor;
    settings.textColor = pages.textColor;
    settings.backColor = pages.backColor;
    settings.specialBold = pages.specialBold;
    settings.eventBold = pages.eventBold;
    settings.commentBold = pages.commentBold;
    settings.textBold = pages.textBold;
}

} // namespace

PreferencesPages PagesFromSettings(const Settings &settings)
{
    PreferencesPages pages;
    pages.defaultMacroType = settings.defaultMacroType;
    pages.recordKeyboard = settings.recordKeyboard;
    pages.recordMouse = settings.recordMouse;
    pages.recordedSpeed = settings.playbackSpeed == 0;
    // Speed 0, or any speed outside 1 to 11, puts the slider at 6. A stored 15 shows as 6 with
    // recordedSpeed false, and applying with the Recording page shown stores 6.
    pages.sliderSpeed =
        pages.recordedSpeed || settings.playbackSpeed < kSlowestSpeed || settings.playbackSpeed > kFastestSpeed
        ? kSliderForRecordedSpeed
        : settings.playbackSpeed;
    pages.showProgress = settings.showProgress;
    pages.progressX = settings.progressX;
    pages.progressY = settings.progressY;
    pages.repeatType = settings.repeatType;
    pages.repeatCount = settings.repeatCount;
    pages.repeatHours = settings.repeatHours;
    pages.repeatMinutes = settings.repeatMinutes;
    pages.repeatSeconds = settings.repeatSeconds;
    pages.activationHotKey = settings.activationHotKey;
    pages.enableDisableHotKey = settings.enableDisableHotKey;
    pages.stopHotKey = settings.stopHotKey;
    // Both new-password fields start out equal, so they match unless edited; oldPassword and
    // passwordEdited keep their defaults.
    pages.newPassword = settings.securePassword;
    pages.passwordAgain = settings.securePassword;
    pages.emailServer = settings.emailServer;
    pages.emailPort = settings.emailPort;
    pages.emailSsl = settings.emailSsl;
    pages.smtpServer = settings.smtpServer;
    pages.smtpPort = settings.smtpPort;
    pages.smtpSsl = settings.smtpSsl;
    pages.emailUserId = settings.emailUserId;
    pages.emailPassword = settings.emailPassword;
    pages.specialKeyColor = settings.specialKeyColor;
    pages.eventColor = settings.eventColor;
    pages.commentColor = settings.commentColor;
    pages.textColor = settings.textColor;
    pages.backColor = settings.backColor;
    pages.specialBold = settings.specialBold;
    pages.eventBold = settings.eventBold;
    pages.commentBold = settings.commentBold;
    pages.textBold = settings.textBold;
    return pages;
}

void ResetColors(PreferencesPages &pages)
{
    // The colours come from a default-constructed Settings, not from this struct's initial values.
    const Settings defaults;
    pages.specialKeyColor = defaults.specialKeyColor;
    pages.eventColor = defaults.eventColor;
    pages.commentColor = defaults.commentColor;
    pages.textColor = defaults.textColor;
    pages.backColor = defaults.backColor;
    pages.specialBold = 0;
    pages.eventBold = 0;
    pages.commentBold = 0;
    pages.textBold = 0;
}

bool ApplyPreferences(
    Settings &settings, const PreferencesPages &pages, PagesShown shown, const ApplyServices &services)
{
    if (const std::optional<std::string> failure = PasswordFailure(settings, pages)) {
        platform::ShowProductErrorBox(services.boxes, *failure);
        return false;
    }
    // A missing email server only raises a note, which kNoEmailServerKey in the profile can
    // suppress; it never stops the apply.
    if (pages.emailServer.empty())
        platform::ShowUnlessSuppressed(services.suppressible, services.profile, kNoEmailServerKey,
            platform::kProductName,
            platform::Translate("model",
                "Please note that you did not provide an email server.  It is necessary to specify the email server if "
                "you create a macro to send an email."));
    // A repeat time of 0:00:00 fails the apply, even though the email note may already have shown.
    if (pages.repeatType == macros::RepeatType::ForTime && pages.repeatHours == 0 && pages.repeatMinutes == 0 &&
        pages.repeatSeconds == 0) {
        platform::ShowProductErrorBox(services.boxes,
            platform::Translate("model",
                "You have selected to repeat your macro for a certain length of time.  But you did not specify how "
                "much "
                "time."));
        return false;
    }
    // The keys are chosen before the until-stopped note, so the note names the stop key that will
    // be stored, including the default fallback.
    ChosenHotKeys hotKeys = ChooseHotKeys(settings, pages, shown, services.list);
    if (pages.repeatType == macros::RepeatType::UntilStopped)
        platform::ShowUnlessSuppressed(services.suppressible, services.profile, kStopForeverKey, platform::kProductName,
            platform::FillIn(platform::Translate("model",
                                 "You have selected to have your macros run forever.  When you are ready to stop your "
                                 "macro hit the <%1> key on your keyboard."),
                {hotKeys.stop}));
    Store(settings, pages, shown, std::move(hotKeys));
    return true;
}

} // namespace tavrik::model
