/*
 * Tests how ApplyPreferences turns edited PreferencesPages back into Settings and how
 * PagesFromSettings fills those pages. Each case builds a fresh Fixture, reads pages from its
 * settings, edits them and applies them with two flags and the fixture's services. The checks then
 * look at the stored settings, the error boxes, the suppressible notes and the in-memory profile.
 * The tests show the second flag gating the hot-key fields and the first the playback speed, while
 * other values are stored whatever the flags say. A failing check returns false, shows one error
 * box and stores nothing.
 */
#include "model/preferences.h"

#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tavrik::model {
namespace {

using platform::MessageIcon;

// Expected texts, compared word for word with what the boxes received.
constexpr std::string_view kPasswordsDiffer = "The passwords do not match.";
constexpr std::string_view kNoPassword = "You must supply a password.";
constexpr std::string_view kWrongOldPassword = "The old password you typed is not the valid old password.";
constexpr std::string_view kNoRepeatTime =
    "You have selected to repeat your macro for a certain length of time.  But you did not specify how much time.";
// Not an error: this note goes through the do-not-show-again box and lets the apply go on.
constexpr std::string_view kNoServerNote = "Please note that you did not provide an email server.  It is necessary "
                                           "to specify the email server if you create a macro to send an email.";

// Records each suppressible message and answers OK with the box ticked or not.
class RecordingNotes final : public platform::DoNotShowAgainBox {
public:
    // Always answers true and copies `tick` into the out flag, so a test chooses whether the note
    // counts as suppressed; each call is kept as the caption, a bar and the text.
    bool show(std::string_view caption, std::string_view text, bool &doNotShowAgain) override
    {
        shown.push_back(std::string(caption) + "|" + std::string(text));
        doNotShowAgain = tick;
        return true;
    }
    std::vector<std::string> shown;
    bool tick = false;
};

// Appends a recorded macro with an empty event list, so its trigger counts as a hot key already in
// use; the Fixture uses it to make Ctrl + Alt + K taken.
void AddHotKeyMacro(macros::MacroList &list, std::string trigger)
{
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = std::move(trigger);
    row->record->eventList = std::make_unique<macros::EventList>();
    row->typeText = "Recorded";
    list.append(std::move(row));
}

// Fresh state for one case. Settings start with Pause as the stop key and an email server filled
// in, so the no-server note appears only where a test clears the server.
struct Fixture {
    macros::MacroList list;
    platform::testing::ScriptedMessageBoxes boxes;
    RecordingNotes notes;
    platform::testing::MemorySettingsBackend profile;
    Settings settings;

    Fixture()
    {
        AddHotKeyMacro(list, "Ctrl + Alt + K");
        settings.stopHotKey = "Pause";
        settings.emailServer = "mail.example.org";
    }
    // Bundles references to the fixture's members, so anything the apply writes lands in them and
    // can be checked afterwards.
    ApplyServices services() { return {list, boxes, notes, profile}; }
};

// One way to fail: the stored password before the apply, the page edits, and the single error text
// expected.
struct FailingCase {
    const char *name;
    std::string currentPassword;
    std::function<void(PreferencesPages &)> edit;
    std::string_view message;
};

TEST(ApplyPreferences, EachFailingStepShowsItsMessageAndStoresNothing)
{
    // An old password typed with nothing new fails even when no password is set. The old password
    // is compared with its case kept, so Secret fails against secret. Clearing an existing
    // password fails without the old one and is still refused with it. A time repeat with a count
    // but no time fails.
    const std::vector<FailingCase> cases = {
        {"old password typed with no new one", "",
            [](PreferencesPages &p) {
                p.newPassword = p.passwordAgain = "";
                p.oldPassword = "x";
            },
            kNoPassword},
        {"new passwords differ", "",
            [](PreferencesPages &p) {
                p.newPassword = "abc";
                p.passwordAgain = "abd";
                p.passwordEdited = true;
            },
            kPasswordsDiffer},
        {"changed password without the old one", "secret",
            [](PreferencesPages &p) {
                p.newPassword = p.passwordAgain = "other";
                p.passwordEdited = true;
            },
            kWrongOldPassword},
        {"changed password with a wrong old one", "secret",
            [](PreferencesPages &p) {
                p.newPassword = p.passwordAgain = "other";
                p.oldPassword = "Secret";
                p.passwordEdited = true;
            },
            kWrongOldPassword},
        {"cleared password without the old one", "secret",
            [](PreferencesPages &p) {
                p.newPassword = p.passwordAgain = "";
                p.passwordEdited = true;
            },
            kWrongOldPassword},
        {"cleared password with the old one", "secret",
            [](PreferencesPages &p) {
                p.newPassword = p.passwordAgain = "";
                p.oldPassword = "secret";
                p.passwordEdited = true;
            },
            kNoPassword},
        {"repeat for a time of nothing", "",
            [](PreferencesPages &p) {
                p.repeatType = macros::RepeatType::ForTime;
                p.repeatCount = 7;
            },
            kNoRepeatTime},
    };
    for (const FailingCase &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.settings.securePassword = c.currentPassword;
        PreferencesPages pages = PagesFromSettings(f.settings);
        // Edits that would change stored values, so the checks below show that a failed apply
        // writes none of them.
        pages.commentColor = 0x123456;
        pages.stopHotKey = "F9";
        c.edit(pages);
        // Copied after the edits but before the apply, to compare against.
        const Settings before = f.settings;
        EXPECT_FALSE(ApplyPreferences(f.settings, pages, {true, true}, f.services()));
        // Exactly one box: no second message follows the first failure.
        ASSERT_EQ(f.boxes.shown.size(), 1U);
        EXPECT_EQ(f.boxes.shown[0].caption, "Tavrik");
        EXPECT_EQ(f.boxes.shown[0].text, c.message);
        EXPECT_EQ(f.boxes.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(f.settings.securePassword, before.securePassword);
        EXPECT_EQ(f.settings.commentColor, before.commentColor);
        EXPECT_EQ(f.settings.stopHotKey, before.stopHotKey);
        EXPECT_EQ(f.settings.repeatCount, before.repeatCount);
    }
}

// A password edit that passes: the stored password, the text typed into both new fields, the old
// password typed, whether the fields were touched, and what should end up stored.
struct PasswordCase {
    const char *name;
    std::string current;
    std::string typed;
    std::string old;
    bool edited;
    std::string stored;
};

TEST(ApplyPreferences, PasswordsThatPassAreStored)
{
    const std::vector<PasswordCase> cases = {
        {"first password needs no old one", "", "new1", "", true, "new1"},
        {"change with the right old password", "secret", "new2", "secret", true, "new2"},
        {"untouched fields keep the password", "secret", "secret", "", false, "secret"},
        {"untouched fields, no password", "", "", "", false, ""},
    };
    for (const PasswordCase &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.settings.securePassword = c.current;
        PreferencesPages pages = PagesFromSettings(f.settings);
        // Untouched cases keep the pages as read, where both new fields already hold the current
        // password, so the apply stores it again.
        if (c.edited) {
            pages.newPassword = pages.passwordAgain = c.typed;
            pages.oldPassword = c.old;
            pages.passwordEdited = true;
        }
        EXPECT_TRUE(ApplyPreferences(f.settings, pages, {true, true}, f.services()));
        EXPECT_TRUE(f.boxes.shown.empty());
        EXPECT_EQ(f.settings.securePassword, c.stored);
    }
}

// Hot keys typed on the pages and what the apply stores for each after its fallback.
struct HotKeyCase {
    const char *name;
    std::string activation;
    std::string stop;
    std::string enableDisable;
    std::string storedActivation;
    std::string storedStop;
    std::string storedEnableDisable;
};

TEST(ApplyPreferences, TakenHotKeysFallBack)
{
    // Ctrl + Alt + K belongs to a macro that works with any program; the old activation
    // key is Ctrl + Alt + T.
    const std::vector<HotKeyCase> cases = {
        {"free keys are taken", "Ctrl + F1", "F9", "Ctrl + F2", "Ctrl + F1", "F9", "Ctrl + F2"},
        {"taken stop key becomes Pause", "Ctrl + F1", "Ctrl + Alt + K", "", "Ctrl + F1", "Pause", ""},
        {"taken stop key in other case becomes Pause", "", "ctrl + alt + k", "", "", "Pause", ""},
        {"taken enable/disable key becomes none", "", "F9", "Ctrl + Alt + K", "", "F9", ""},
        {"taken activation key keeps the old one", "Ctrl + Alt + K", "F9", "", "Ctrl + Alt + T", "F9", ""},
        {"cleared stop key is Pause", "Ctrl + Alt + T", "", "", "Ctrl + Alt + T", "Pause", ""},
        {"cleared activation key is none", "", "Pause", "", "", "Pause", ""},
    };
    for (const HotKeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // An activation key to fall back to, and an enable/disable key that every case replaces,
        // so each stored value comes from the pages or from a fallback.
        f.settings.activationHotKey = "Ctrl + Alt + T";
        f.settings.enableDisableHotKey = "Ctrl + F12";
        PreferencesPages pages = PagesFromSettings(f.settings);
        pages.activationHotKey = c.activation;
        pages.stopHotKey = c.stop;
        pages.enableDisableHotKey = c.enableDisable;
        // Only the hot-key flag is set. The fallbacks are silent, so no box is shown in any case,
        // and matching ignores case: ctrl + alt + k is taken too.
        EXPECT_TRUE(ApplyPreferences(f.settings, pages, {false, true}, f.services()));
        EXPECT_TRUE(f.boxes.shown.empty());
        EXPECT_EQ(f.settings.activationHotKey, c.storedActivation);
        EXPECT_EQ(f.settings.stopHotKey, c.storedStop);
        EXPECT_EQ(f.settings.enableDisableHotKey, c.storedEnableDisable);
    }
}

TEST(ApplyPreferences, HotKeysAndSpeedComeOnlyFromShownPages)
{
    Fixture f;
    f.settings.playbackSpeed = 3;
    PreferencesPages pages = PagesFromSettings(f.settings);
    pages.stopHotKey = "F9";
    pages.recordedSpeed = true;
    pages.commentColor = 0x00ff00;
    // With both flags false, the stop key stays Pause rather than F9 and the speed stays 3 rather
    // than 0 for recorded speed, yet the comment colour is stored.
    EXPECT_TRUE(ApplyPreferences(f.settings, pages, {false, false}, f.services()));
    EXPECT_EQ(f.settings.stopHotKey, "Pause");
    EXPECT_EQ(f.settings.playbackSpeed, 3);
    EXPECT_EQ(f.settings.commentColor, 0x00ff00U);
}

TEST(ApplyPreferences, SpeedIsZeroForRecordedSpeedElseTheSlider)
{
    // Recorded speed is stored as 0; otherwise the slider value, here 11, is stored.
    for (const bool recorded : {true, false}) {
        Fixture f;
        PreferencesPages pages = PagesFromSettings(f.settings);
        pages.recordedSpeed = recorded;
        pages.sliderSpeed = 11;
        EXPECT_TRUE(ApplyPreferences(f.settings, pages, {true, false}, f.services()));
        EXPECT_EQ(f.settings.playbackSpeed, recorded ? 0 : 11);
    }
}

TEST(ApplyPreferences, OpeningShowsRecordedSpeedAtTheMiddleAndBothPasswordFieldsFilled)
{
    Settings settings;
    settings.playbackSpeed = 0;
    settings.securePassword = "secret";
    // A stored speed of 0 opens as recorded speed with the slider at 6. Both new-password fields
    // show the stored password, so leaving them alone keeps it.
    const PreferencesPages pages = PagesFromSettings(settings);
    EXPECT_TRUE(pages.recordedSpeed);
    EXPECT_EQ(pages.sliderSpeed, 6);
    EXPECT_EQ(pages.newPassword, "secret");
    EXPECT_EQ(pages.passwordAgain, "secret");
    EXPECT_TRUE(pages.oldPassword.empty());
    EXPECT_FALSE(pages.passwordEdited);
}

TEST(ApplyPreferences, EmptyServerNoteIsShownUntilSuppressedAndNeverStopsTheApply)
{
    Fixture f;
    PreferencesPages pages = PagesFromSettings(f.settings);
    pages.emailServer.clear();
    pages.emailUserId = "me";
    // The box is ticked, which the profile records as 0 under NoEmailServer; the second apply then
    // shows no note.
    f.notes.tick = true;
    // The note does not stop the apply: it returns true and the user id is stored.
    EXPECT_TRUE(ApplyPreferences(f.settings, pages, {true, true}, f.services()));
    ASSERT_EQ(f.notes.shown.size(), 1U);
    EXPECT_EQ(f.notes.shown[0], "Tavrik|" + std::string(kNoServerNote));
    EXPECT_EQ(f.profile.values.at("NoEmailServer").number, 0);
    EXPECT_EQ(f.settings.emailUserId, "me");
    EXPECT_TRUE(ApplyPreferences(f.settings, pages, {true, true}, f.services()));
    EXPECT_EQ(f.notes.shown.size(), 1U);
}

TEST(ApplyPreferences, UntilStoppedNoteNamesTheStopKeyAsDecided)
{
    Fixture f;
    PreferencesPages pages = PagesFromSettings(f.settings);
    pages.repeatType = macros::RepeatType::UntilStopped;
    pages.stopHotKey = "Ctrl + Alt + K"; // taken: becomes Pause
    // The note names the stop key as decided after the fallback, Pause, and not the key typed.
    // With the box left unticked, the profile stores 1 under StopForever.
    EXPECT_TRUE(ApplyPreferences(f.settings, pages, {true, true}, f.services()));
    ASSERT_EQ(f.notes.shown.size(), 1U);
    EXPECT_EQ(f.notes.shown[0],
        "Tavrik|You have selected to have your macros run forever.  When you are ready to "
        "stop your macro hit the <Pause> key on your keyboard.");
    EXPECT_EQ(f.profile.values.at("StopForever").number, 1);
    EXPECT_EQ(f.settings.repeatType, macros::RepeatType::UntilStopped);
}

TEST(ApplyPreferences, EveryPageValueIsStored)
{
    Fixture f;
    PreferencesPages pages = PagesFromSettings(f.settings);
    // Sets every page field, then checks that each one was stored.
    pages.defaultMacroType = 1261;
    pages.recordKeyboard = 0;
    pages.recordMouse = 0;
    pages.sliderSpeed = 9;
    pages.showProgress = 1;
    pages.progressX = 120;
    pages.progressY = 340;
    pages.repeatType = macros::RepeatType::ForTime;
    pages.repeatCount = 4;
    pages.repeatHours = 1;
    pages.repeatMinutes = 2;
    pages.repeatSeconds = 3;
    pages.emailServer = "pop.example.org";
    pages.emailPort = "0995";
    pages.emailSsl = 1;
    pages.smtpServer = "smtp.example.org";
    pages.smtpPort = "587";
    pages.smtpSsl = 1;
    pages.emailUserId = "user";
    pages.emailPassword = "mailpw";
    // ResetColors fills in the default colours and bold flags first; the two edits after it show
    // that later changes win over the reset.
    ResetColors(pages);
    pages.eventBold = 1;
    pages.backColor = 0x101010;
    EXPECT_TRUE(ApplyPreferences(f.settings, pages, {true, true}, f.services()));
    const Settings &s = f.settings;
    EXPECT_EQ(s.defaultMacroType, 1261);
    EXPECT_EQ(s.recordKeyboard, 0);
    EXPECT_EQ(s.recordMouse, 0);
    EXPECT_EQ(s.playbackSpeed, 9);
    EXPECT_EQ(s.showProgress, 1);
    EXPECT_EQ(s.progressX, 120);
    EXPECT_EQ(s.progressY, 340);
    EXPECT_EQ(s.repeatType, macros::RepeatType::ForTime);
    EXPECT_EQ(s.repeatCount, 4);
    // Only the total is checked: 1 hour, 2 minutes and 3 seconds give 3600 + 120 + 3 = 3723.
    EXPECT_EQ(s.repeatHours * 3600 + s.repeatMinutes * 60 + s.repeatSeconds, 3723);
    EXPECT_EQ(s.emailServer, "pop.example.org");
    EXPECT_EQ(s.emailPort, "0995"); // as typed
    EXPECT_EQ(s.emailSsl, 1);
    EXPECT_EQ(s.smtpServer, "smtp.example.org");
    EXPECT_EQ(s.smtpPort, "587");
    EXPECT_EQ(s.smtpSsl, 1);
    EXPECT_EQ(s.emailUserId, "user");
    EXPECT_EQ(s.emailPassword, "mailpw");
    EXPECT_EQ(s.commentColor, 0x286000U); // red 0, green 96, blue 40
    EXPECT_EQ(s.specialKeyColor, 0xff0000U);
    EXPECT_EQ(s.eventColor, 0x800080U);
    EXPECT_EQ(s.textColor, 0U);
    EXPECT_EQ(s.backColor, 0x101010U);
    EXPECT_EQ(s.eventBold, 1);
    // The three remaining bold flags add up to 0 after ResetColors.
    EXPECT_EQ(s.commentBold + s.specialBold + s.textBold, 0);
}

} // namespace
} // namespace tavrik::model
