#include "desktop_keymap.h"

#include "platform/posix/child_process.h"
#include "platform/posix/xdg_folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tavrik::platform::evdev {

namespace {

std::string Trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace

std::optional<KeymapNames> KeymapNamesFromGnomeSources(const std::string &sources)
{
    KeymapNames names;
    bool any = false;
    // Each source is a pair of quoted strings: its kind and its name ("de", "us+intl").
    size_t at = 0;
    for (;;) {
        const size_t open = sources.find('(', at);
        if (open == std::string::npos)
            break;
        const size_t close = sources.find(')', open);
        if (close == std::string::npos)
            break;
        std::vector<std::string> quoted;
        for (size_t q = sources.find('\'', open); q != std::string::npos && q < close;) {
            const size_t end = sources.find('\'', q + 1);
            if (end == std::string::npos || end > close)
                break;
            quoted.push_back(sources.substr(q + 1, end - q - 1));
            q = sources.find('\'', end + 1);
        }
        at = close + 1;
        if (quoted.size() != 2 || quoted[0] != "xkb" || quoted[1].empty())
            continue;
        const size_t plus = quoted[1].find('+');
        if (any) {
            names.layout += ',';
            names.variant += ',';
        }
        names.layout += quoted[1].substr(0, plus);
        names.variant += plus == std::string::npos ? std::string() : quoted[1].substr(plus + 1);
        any = true;
    }
    if (!any)
        return std::nullopt;
    if (names.variant.find_first_not_of(',') == std::string::npos)
        names.variant.clear();
    return names;
}

std::optional<KeymapNames> KeymapNamesFromKxkbrc(const std::string &text)
{
    std::istringstream lines(text);
    std::string line;
    bool inLayout = false;
    bool used = false;
    KeymapNames names;
    while (std::getline(lines, line)) {
        line = Trimmed(line);
        if (!line.empty() && line.front() == '[') {
            inLayout = line == "[Layout]";
            continue;
        }
        const size_t equals = line.find('=');
        if (!inLayout || equals == std::string::npos)
            continue;
        const std::string key = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        if (key == "Use")
            used = value == "true";
        else if (key == "LayoutList")
            names.layout = value;
        else if (key == "VariantList")
            names.variant = value;
        else if (key == "Options")
            names.options = value;
    }
    if (!used || names.layout.empty())
        return std::nullopt;
    if (names.variant.find_first_not_of(',') == std::string::npos)
        names.variant.clear();
    return names;
}

KeymapNames DesktopKeymapNames(const std::string &setting)
{
    if (std::optional<KeymapNames> chosen = KeymapNamesFromSetting(setting))
        return *chosen;
    const char *environment = std::getenv("XKB_DEFAULT_LAYOUT");
    if (environment != nullptr && *environment != '\0')
        return {};
    const char *desktop = std::getenv("XDG_CURRENT_DESKTOP");
    const std::string desktops = desktop == nullptr ? std::string() : std::string(desktop);
    std::ifstream kxkbrc(posix::XdgConfigHome() / "kxkbrc");
    if (desktops.find("KDE") != std::string::npos && kxkbrc) {
        std::stringstream text;
        text << kxkbrc.rdbuf();
        if (std::optional<KeymapNames> kde = KeymapNamesFromKxkbrc(text.str()))
            return *kde;
    }
    if (desktops.find("GNOME") == std::string::npos)
        return {};
    std::string sources;
    const std::optional<int> status =
        posix::RunProgram({"gsettings", "get", "org.gnome.desktop.input-sources", "sources"}, &sources);
    if (status && *status == 0) {
        if (std::optional<KeymapNames> gnome = KeymapNamesFromGnomeSources(sources))
            return *gnome;
    }
    return {};
}

} // namespace tavrik::platform::evdev
