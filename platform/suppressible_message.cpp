/*
 * Keeps each message's show or suppress choice in the profile. Both entry points read the flag
 * through StoredFlag() and do nothing when it is 0. A message records the choice only after OK,
 * and a notification writes 0 only once it was delivered.
 */
#include "suppressible_message.h"

#include <charconv>
#include <optional>

namespace tavrik::platform {

namespace {

int32_t StoredFlag(SettingsBackend &profile, std::string_view key)
{
    const std::optional<StoredValue> stored = profile.read(key);
    // An absent value, or text that is not a whole integer, counts as 1: "0" gives 0 but "0x"
    // gives 1.
    if (!stored)
        return 1;
    if (stored->kind == StoredValue::Kind::Number)
        return stored->number;
    int32_t value = 1;
    const auto [end, error] = std::from_chars(stored->bytes.data(), stored->bytes.data() + stored->bytes.size(), value);
    return error == std::errc() && end == stored->bytes.data() + stored->bytes.size() ? value : 1;
}

} // namespace

bool ShowUnlessSuppressed(DoNotShowAgainBox &box, SettingsBackend &profile, std::string_view key,
    std::string_view caption, std::string_view text)
{
    if (StoredFlag(profile, key) == 0)
        return false;
    bool doNotShowAgain = false;
    if (box.show(caption, text, doNotShowAgain)) {
        profile.ensureKey();
        profile.write(key, StoredValue::Number(doNotShowAgain ? 0 : 1));
        // The same choice is also written to ShowMsgs, whichever message set it.
        profile.write("ShowMsgs", StoredValue::Number(doNotShowAgain ? 0 : 1));
        profile.flush();
    }
    return true;
}

OnceNotification NotifyOnce(DesktopNotifications &notifications, SettingsBackend &profile, std::string_view key,
    const std::string &summary, const std::string &body)
{
    if (StoredFlag(profile, key) == 0)
        return OnceNotification::ShownBefore;
    // The key stays as it was, so a later call tries the notification again.
    if (!notifications.notify(summary, body))
        return OnceNotification::NoService;
    profile.ensureKey();
    profile.write(key, StoredValue::Number(0));
    profile.flush();
    return OnceNotification::Shown;
}

} // namespace tavrik::platform
