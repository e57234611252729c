#include "desktop_entry.h"

namespace tavrik::platform::posix {

std::string QuoteExecArgument(std::string_view argument)
{
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string EscapeDesktopValue(std::string_view value)
{
    std::string escaped;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case ' ':
            escaped += i == 0 ? "\\s" : " ";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string DesktopEntryText(const DesktopKeys &keys)
{
    std::string text = "[Desktop Entry]\n";
    for (const auto &[key, value] : keys) {
        text += key;
        text += '=';
        text += EscapeDesktopValue(value);
        text += '\n';
    }
    return text;
}

std::string UnescapeDesktopValue(std::string_view value)
{
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's':
            text += ' ';
            break;
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        default:
            text += value[i];
        }
    }
    return text;
}

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    text = WithoutLeadingBlanks(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::string> KeyFileValue(std::string_view text, std::string_view group, std::string_view key)
{
    bool inGroup = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Blanks around the key and the equals sign do not count; the value keeps its own.
        std::string_view line = WithoutLeadingBlanks(text.substr(0, end));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with('[')) {
            const std::string_view header = Trimmed(line);
            inGroup = header.ends_with(']') && header.substr(1, header.size() - 2) == group;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != key)
            continue;
        return std::string(WithoutLeadingBlanks(line.substr(equals + 1)));
    }
    return std::nullopt;
}

std::string DesktopEntryValue(std::string_view text, std::string_view key)
{
    const std::optional<std::string> value = KeyFileValue(text, "Desktop Entry", key);
    return value ? UnescapeDesktopValue(*value) : std::string();
}

} // namespace tavrik::platform::posix
