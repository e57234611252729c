/*
 * Keeps the program's preferences in a settings store that holds named numbers, texts and binary
 * values. Reading goes through ReadNumber, ReadText and ReadPassword. Each of them writes its
 * fallback back when a name is missing or unusable, so the store fills in as it is read.
 * ReadAllSettings first probes "Playback Speed"; when it is missing, WriteValues writes a whole
 * set of initial values before they are read back. WriteAllSettings writes the same table, then
 * "Path", then flushes. Passwords go through the PasswordProtector; the older text form is still
 * accepted on reading and is replaced by protected data on the next write that succeeds.
 */
#include "settings.h"

#include "macros/macro_list.h"

#include <charconv>
#include <optional>

namespace tavrik::model {

using platform::PasswordProtector;

namespace {

// One-byte exclusive-or keys of the older password form, one per password.
constexpr unsigned char kSecureScrambleKey = 0x5A;
constexpr unsigned char kEmailScrambleKey = 0x3C;

// Each byte is exclusive-or'd with `key`, so a second call with the same key returns the original
// text; multi-byte characters are handled byte by byte.
std::string Scramble(std::string_view text, unsigned char key)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
    return out;
}

// A number as a store without types keeps it; values up to 2^32 - 1 wrap as a 32-bit
// register value does.
std::optional<int32_t> ParseNumber(std::string_view text)
{
    int64_t value = 0;
    // from_chars must consume the whole text. An empty text, "12x", which stops early, and any
    // value outside the range are all rejected.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < INT32_MIN || value > UINT32_MAX)
        return std::nullopt;
    // Going through uint32_t wraps values above INT32_MAX: "4294967295" becomes 0xffffffff and
    // then -1, which the colour reads cast back to 0xffffffff.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// A stored password: protected data, or a string in the older form (returned as stored,
// still scrambled). Missing: stored as protected empty text.
struct StoredPassword {
    std::string text;
    bool olderForm = false;
};

// False when there is no usable key: the value is then left as it was rather than
// written in the clear.
bool WriteProtected(SettingsBackend &store, PasswordProtector &protector, std::string_view name, std::string_view clear)
{
    // The name is passed along with the text, and an empty optional means there is no usable key.
    std::optional<std::string> sealed = protector.protect(name, clear);
    if (!sealed)
        return false;
    store.write(name, StoredValue::Binary(std::move(*sealed)));
    return true;
}

StoredPassword ReadPassword(SettingsBackend &store, PasswordProtector &protector, std::string_view name)
{
    const std::optional<StoredValue> stored = store.read(name);
    // A missing password is created as protected empty data. If that fails, the store stays
    // without it and the value still reads as empty.
    if (!stored) {
        (void)WriteProtected(store, protector, name, {});
        return {};
    }
    if (stored->kind == StoredValue::Kind::Binary)
        return {protector.unprotect(name, stored->bytes).value_or(std::string()), false};
    if (stored->kind == StoredValue::Kind::Text)
        return {stored->bytes, true};
    // Any other kind, such as a number, reads as empty and is not rewritten.
    return {};
}

void WriteNumber(SettingsBackend &store, std::string_view name, int32_t value)
{
    store.write(name, StoredValue::Number(value));
}

void WriteText(SettingsBackend &store, std::string_view name, std::string_view value)
{
    store.write(name, StoredValue::Text(std::string(value)));
}

int32_t Colour(uint32_t value)
{
    // Colours are stored as numbers, so only the type changes and the bits stay: 0xffffffff is
    // stored as -1.
    return static_cast<int32_t>(value);
}

// Every value of the table but "Path", in the table's order. False when a password could
// not be protected and kept its previous stored form.
bool WriteValues(SettingsBackend &store, PasswordProtector &protector, const Settings &s, const WindowRect &window)
{
    WriteNumber(store, "Playback Speed", s.playbackSpeed);
    WriteNumber(store, "Record Mouse", s.recordMouse);
    WriteNumber(store, "Record Keyboard", s.recordKeyboard);
    WriteNumber(store, "Repeat Count", s.repeatCount);
    WriteNumber(store, "RepeatType", s.repeatType);
    WriteNumber(store, "RepeatHours", s.repeatHours);
    WriteNumber(store, "RepeatMinutes", s.repeatMinutes);
    WriteNumber(store, "RepeatSeconds", s.repeatSeconds);
    WriteNumber(store, "Default Macro Type", s.defaultMacroType);
    WriteNumber(store, "ShowProgress", s.showProgress);
    WriteNumber(store, "ProgressX", s.progressX);
    WriteNumber(store, "ProgressY", s.progressY);
    WriteNumber(store, "Left", window.left);
    WriteNumber(store, "Top", window.top);
    WriteNumber(store, "Right", window.right);
    WriteNumber(store, "Bottom", window.bottom);
    // The sample file is saved as empty text; ReadAllSettings turns an empty name back into the
    // sample file name.
    WriteText(store, "Last File Name", s.lastFileName == macros::kSampleMacrosName ? "" : s.lastFileName);
    WriteText(store, "Activation Hot Key", s.activationHotKey);
    WriteText(store, "Macro Stop Hot Key", s.stopHotKey);
    WriteText(store, "EnableDisableHotKey", s.enableDisableHotKey);
    // Each password keeps its own result, so the "Encrypted" decision below follows only the mail
    // password.
    const bool secureProtected = WriteProtected(store, protector, kSecurePasswordName, s.securePassword);
    WriteText(store, "EmailServer", s.emailServer);
    WriteText(store, "EmailUserId", s.emailUserId);
    const bool emailProtected = WriteProtected(store, protector, kEmailPasswordName, s.emailPassword);
    // "Encrypted" says how the stored "EmailPwd" reads: it may only claim the form that
    // was written, so a password kept in its older form keeps its flag too.
    if (emailProtected)
        WriteNumber(store, "Encrypted", 1);
    WriteText(store, "EmailPort", s.emailPort);
    WriteNumber(store, "EmailSSL", s.emailSsl);
    WriteText(store, "SMTPServer", s.smtpServer);
    WriteText(store, "SMTPPort", s.smtpPort);
    WriteNumber(store, "SMTPSSL", s.smtpSsl);
    WriteNumber(store, "CommentColor", Colour(s.commentColor));
    WriteNumber(store, "SpecialKeyColor", Colour(s.specialKeyColor));
    WriteNumber(store, "EventColor", Colour(s.eventColor));
    WriteNumber(store, "TextColor", Colour(s.textColor));
    WriteNumber(store, "BackColor", Colour(s.backColor));
    WriteNumber(store, "CommentBold", s.commentBold);
    WriteNumber(store, "SpecialBold", s.specialBold);
    WriteNumber(store, "EventBold", s.eventBold);
    WriteNumber(store, "TextBold", s.textBold);
    // True only when both passwords were written protected.
    return secureProtected && emailProtected;
}

} // namespace

std::string ScrambleSecurePassword(std::string_view text)
{
    return Scramble(text, kSecureScrambleKey);
}

std::string ScrambleEmailPassword(std::string_view text)
{
    return Scramble(text, kEmailScrambleKey);
}

int32_t ReadNumber(SettingsBackend &store, std::string_view name, int32_t fallback)
{
    if (const std::optional<StoredValue> stored = store.read(name)) {
        if (stored->kind == StoredValue::Kind::Number)
            return stored->number;
        // Text counts when it holds a whole number in range, so "7" reads as 7; text such as "yes"
        // falls through to the fallback.
        if (stored->kind == StoredValue::Kind::Text) {
            if (const std::optional<int32_t> number = ParseNumber(stored->bytes))
                return *number;
        }
    }
    // Reached for a missing value, for a value of another kind, or for text that does not parse.
    // The fallback then replaces whatever was stored, as a number.
    WriteNumber(store, name, fallback);
    return fallback;
}

std::string ReadText(SettingsBackend &store, std::string_view name, std::string_view fallback)
{
    if (const std::optional<StoredValue> stored = store.read(name)) {
        if (stored->kind == StoredValue::Kind::Text)
            return stored->bytes;
        // A stored number is returned as its decimal text, for example 25 as "25", and is left as
        // it is in the store.
        if (stored->kind == StoredValue::Kind::Number)
            return std::to_string(stored->number);
    }
    // Reached for a missing value or one of another kind; the fallback replaces it as text.
    WriteText(store, name, fallback);
    return std::string(fallback);
}

ReadResult ReadAllSettings(SettingsBackend &store, PasswordProtector &protector, const WindowRect &currentWindow)
{
    ReadResult result;
    if (!store.ensureKey()) {
        // Nothing can be stored: run on the initial values.
        result.settings.lastFileName = macros::kSampleMacrosName;
        result.settings.stopHotKey = kDefaultStopHotKey;
        // Resets the rectangle to all -1 instead of taking `currentWindow`.
        result.settings.window = {};
        return result;
    }
    // When the value is missing, the probe itself stores -1. WriteValues then overwrites it along
    // with every other value, so the read below gets the initial 5.
    if (ReadNumber(store, "Playback Speed", -1) == -1) {
        result.firstRun = true;
        (void)WriteValues(store, protector, Settings{}, currentWindow);
    }
    Settings &s = result.settings;
    s.playbackSpeed = ReadNumber(store, "Playback Speed", -1);
    s.recordMouse = ReadNumber(store, "Record Mouse", -1);
    s.recordKeyboard = ReadNumber(store, "Record Keyboard", -1);
    s.repeatCount = ReadNumber(store, "Repeat Count", 1);
    s.defaultMacroType = ReadNumber(store, "Default Macro Type", -1);
    s.showProgress = ReadNumber(store, "ShowProgress", -1);
    s.progressX = ReadNumber(store, "ProgressX", 0);
    s.progressY = ReadNumber(store, "ProgressY", 0);
    s.lastFileName = ReadText(store, "Last File Name", "");
    if (s.lastFileName.empty())
        s.lastFileName = macros::kSampleMacrosName;
    s.activationHotKey = ReadText(store, "Activation Hot Key", "");
    const StoredPassword secure = ReadPassword(store, protector, kSecurePasswordName);
    // Scrambling once more restores the clear text of an older-form value; unprotected data are
    // already clear.
    s.securePassword = secure.olderForm ? ScrambleSecurePassword(secure.text) : secure.text;
    s.stopHotKey = ReadText(store, "Macro Stop Hot Key", "");
    s.enableDisableHotKey = ReadText(store, "EnableDisableHotKey", "");
    // The substitute lives only in memory; the stored empty text stays until the next write.
    if (s.stopHotKey.empty())
        s.stopHotKey = kDefaultStopHotKey;
    s.window.left = ReadNumber(store, "Left", -1);
    s.window.top = ReadNumber(store, "Top", -1);
    s.window.right = ReadNumber(store, "Right", -1);
    s.window.bottom = ReadNumber(store, "Bottom", -1);
    s.repeatType = ReadNumber(store, "RepeatType", macros::RepeatType::Count);
    s.repeatHours = ReadNumber(store, "RepeatHours", 0);
    s.repeatMinutes = ReadNumber(store, "RepeatMinutes", 0);
    s.repeatSeconds = ReadNumber(store, "RepeatSeconds", 0);
    s.emailServer = ReadText(store, "EmailServer", "");
    s.emailUserId = ReadText(store, "EmailUserId", "");
    const StoredPassword email = ReadPassword(store, protector, kEmailPasswordName);
    s.emailPort = ReadText(store, "EmailPort", "110");
    s.emailSsl = ReadNumber(store, "EmailSSL", 0);
    s.smtpServer = ReadText(store, "SMTPServer", "");
    s.smtpPort = ReadText(store, "SMTPPort", "25");
    s.smtpSsl = ReadNumber(store, "SMTPSSL", 0);
    // Also only in memory: the stored "SMTPServer" stays empty until a write stores the mail
    // server under it.
    if (s.smtpServer.empty())
        s.smtpServer = s.emailServer;
    // Read after the mail password because it decides how that value is decoded; when it is
    // missing, 0 is stored.
    const int32_t encrypted = ReadNumber(store, "Encrypted", 0);
    // Older-form text with "Encrypted" 0 is taken as plain text, and with any other value it is
    // unscrambled. Protected data ignore the flag.
    s.emailPassword = email.olderForm && encrypted != 0 ? ScrambleEmailPassword(email.text) : email.text;
    // These casts undo Colour, so a stored -1 gives 0xffffffff.
    s.commentColor = static_cast<uint32_t>(ReadNumber(store, "CommentColor", 0x286000));
    s.specialKeyColor = static_cast<uint32_t>(ReadNumber(store, "SpecialKeyColor", 0xff0000));
    s.eventColor = static_cast<uint32_t>(ReadNumber(store, "EventColor", 0x800080));
    s.textColor = static_cast<uint32_t>(ReadNumber(store, "TextColor", 0));
    s.backColor = static_cast<uint32_t>(ReadNumber(store, "BackColor", 0xffffff));
    s.commentBold = ReadNumber(store, "CommentBold", 0);
    s.specialBold = ReadNumber(store, "SpecialBold", 0);
    s.eventBold = ReadNumber(store, "EventBold", 0);
    s.textBold = ReadNumber(store, "TextBold", 0);
    return result;
}

WriteReport WriteAllSettings(SettingsBackend &store, PasswordProtector &protector, const Settings &settings,
    const WindowRect &currentWindow, std::string_view programPath)
{
    WriteReport report;
    // Nothing is written, and both report flags stay false.
    if (!store.ensureKey())
        return report;
    // WriteValues returns true only when both passwords were protected, so the report holds its
    // negation.
    report.passwordsKept = !WriteValues(store, protector, settings, currentWindow);
    WriteText(store, "Path", programPath);
    // The report is durable only when the backend's flush succeeds.
    report.durable = store.flush();
    return report;
}

} // namespace tavrik::model
