/*
 * Reads and writes key files and turns Exec values into argument lists. Writing an Exec line takes
 * two steps: QuoteExecArgument quotes each argument, then EscapeDesktopValue escapes the joined
 * line. Reading reverses this: DesktopEntryValue unescapes and ExecArguments splits. One line
 * scanner, VisitGroupKeys, sits under KeyFileValue, DesktopEntryValue and DesktopEntryKeys, and
 * ExecSplitter fills field codes through AppendFieldCode.
 */
#include "desktop_entry.h"

namespace tavrik::platform::posix {

std::string QuoteExecArgument(std::string_view argument)
{
    // For instance, a"b%c becomes "a\"b%%c", quotes included.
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
            // Only a leading space needs \s, because the reader drops blanks right after the
            // equals sign; any later space is written plain.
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
        // A backslash at the very end has nothing to escape and is kept as it is.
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

// Calls `visit(key, value)` for each key line of `group` in `text`, values as written,
// until it returns true.
template <typename Visit>
void VisitGroupKeys(std::string_view text, std::string_view group, Visit visit)
{
    bool inGroup = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Blanks around the key and the equals sign do not count; the value keeps its own.
        std::string_view line = WithoutLeadingBlanks(text.substr(0, end));
        // CRLF files read like LF files; the carriage return is cut before the header and key
        // checks.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A header counts even after leading blanks; anything on a header line that is not a
        // complete "[name]" ends the current group, since inGroup becomes false.
        if (line.starts_with('[')) {
            const std::string_view header = Trimmed(line);
            // "[" fails the ']' check before substr runs; "[]" names the empty group; "[Default
            // Applications]" does not match the group "Default".
            inGroup = header.ends_with(']') && header.substr(1, header.size() - 2) == group;
            continue;
        }
        // Lines without '=' and comment lines are skipped; the '#' test follows the removal of
        // leading blanks, so "  #a=b" is a comment too.
        const size_t equals = line.find('=');
        if (inGroup && equals != std::string_view::npos && !line.starts_with('#') &&
            visit(Trimmed(line.substr(0, equals)), WithoutLeadingBlanks(line.substr(equals + 1))))
            return;
    }
}

} // namespace

std::optional<std::string> KeyFileValue(std::string_view text, std::string_view group, std::string_view key)
{
    std::optional<std::string> found;
    // Returning true on the first match stops the scan, so later duplicates of the key are never
    // seen.
    VisitGroupKeys(text, group, [&](std::string_view name, std::string_view value) {
        if (name == key)
            found = std::string(value);
        return found.has_value();
    });
    return found;
}

DesktopKeys DesktopEntryKeys(std::string_view text)
{
    DesktopKeys keys;
    VisitGroupKeys(text, "Desktop Entry", [&](std::string_view name, std::string_view value) {
        // Returning false visits every key, so duplicates are all kept in file order.
        keys.emplace_back(std::string(name), UnescapeDesktopValue(value));
        return false;
    });
    return keys;
}

std::string DesktopEntryValue(std::string_view text, std::string_view key)
{
    const std::optional<std::string> value = KeyFileValue(text, "Desktop Entry", key);
    // A missing key and an empty value both give an empty string.
    return value ? UnescapeDesktopValue(*value) : std::string();
}

namespace {

enum class FieldCode { Unknown, Dropped, Expanded };

// One field code of an Exec argument, appended to `argument`. A code standing for a list of
// files may hold a whole argument only, which a desktop's launcher checks as well; one
// file is one argument either way.
FieldCode AppendFieldCode(char code, const std::string &file, std::string &argument)
{
    switch (code) {
    case '%':
        argument += '%';
        return FieldCode::Expanded;
    case 'f':
    case 'F':
    case 'u':
    case 'U':
        argument += file;
        return FieldCode::Expanded;
    case 'i':
    case 'c':
    case 'k':
    case 'd':
    case 'D':
    case 'n':
    case 'N':
    case 'v':
    case 'm':
        return FieldCode::Dropped; // icon, name, location and the deprecated codes
    default:
        return FieldCode::Unknown;
    }
}

// Splits an Exec value; an argument made only of dropped field codes is no argument.
class ExecSplitter {
public:
    // Only a reference to `file` is kept, so the splitter must not outlive it; ExecArguments keeps
    // it in one scope.
    explicit ExecSplitter(const std::string &file) : m_file(file) { }

    bool split(std::string_view exec)
    {
        for (size_t i = 0; i < exec.size(); ++i) {
            const char c = exec[i];
            if (c == '%') {
                // Field codes are handled before quoting, so "%f" inside quotes expands too; a '%'
                // at the end or an unknown code rejects the whole line.
                if (i + 1 == exec.size() || !fieldCode(exec[++i]))
                    return false;
            } else if (m_quoted) {
                if (c == '"')
                    m_quoted = false;
                else
                    literal(c == '\\' && i + 1 < exec.size() ? exec[++i] : c);
            } else if (c == ' ' || c == '\t') {
                // A run of blanks ends one argument at most, since endArgument leaves nothing
                // pending.
                endArgument();
            } else if (c == '"') {
                m_quoted = true;
                m_meaningful = true; // "" is an argument of its own
            } else {
                literal(c);
            }
        }
        endArgument();
        // An open quote fails, and so does a line left with no arguments, such as "%i" alone.
        return !m_quoted && !arguments.empty();
    }

    std::vector<std::string> arguments;

private:
    void literal(char c)
    {
        m_argument += c;
        m_meaningful = true;
    }
    bool fieldCode(char code)
    {
        const FieldCode kind = AppendFieldCode(code, m_file, m_argument);
        // A dropped code leaves the argument unmarked: "%i" alone gives no argument, while "x%i"
        // still gives "x".
        m_meaningful = m_meaningful || kind == FieldCode::Expanded;
        return kind != FieldCode::Unknown;
    }
    void endArgument()
    {
        if (m_meaningful)
            arguments.push_back(std::move(m_argument));
        m_argument.clear();
        m_meaningful = false;
    }

    const std::string &m_file;
    std::string m_argument;
    bool m_quoted = false;
    bool m_meaningful = false;
};

} // namespace

std::optional<std::vector<std::string>> ExecArguments(std::string_view exec, const std::string &file)
{
    ExecSplitter splitter(file);
    // front() runs only after split succeeded, which rules out an empty list; an empty program
    // such as "\"\" %f" is refused.
    if (!splitter.split(exec) || splitter.arguments.front().empty())
        return std::nullopt;
    return std::move(splitter.arguments);
}

} // namespace tavrik::platform::posix
