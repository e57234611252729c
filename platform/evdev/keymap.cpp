/*
 * Turns a layout setting into xkbcommon rule names and compiles them into a keymap that owns its
 * xkb context. KeymapNamesFromSetting splits off the options after the first colon. It then walks
 * the comma-separated layouts, taking a parenthesised variant from each, so the layout and variant
 * lists line up by position. Keymap::compile builds the context and keymap and hands both to a
 * Keymap that releases them. It also keeps the layout list for messages.
 */
#include "keymap.h"

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

namespace tavrik::platform::evdev {

namespace {

const char *OrNull(const std::string &text)
{
    // An empty name becomes nullptr, so xkbcommon treats it as unset; the pointer is valid only
    // while `text` lives.
    return text.empty() ? nullptr : text.c_str();
}

std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    // An unset variable reads as an empty string, which the caller then replaces with its own
    // fallback.
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::optional<KeymapNames> KeymapNamesFromSetting(const std::string &setting)
{
    // Everything after the first colon is options, colons included: "us:compose:ralt" gives
    // options "compose:ralt".
    const size_t colon = setting.find(':');
    const std::string layouts = setting.substr(0, colon);
    KeymapNames names;
    if (colon != std::string::npos)
        names.options = setting.substr(colon + 1);
    // A setting with nothing before the colon, such as "" or ":compose:ralt", is rejected.
    if (layouts.empty())
        return std::nullopt;
    // "de(nodeadkeys),us" becomes layout "de,us" and variant "nodeadkeys,".
    size_t start = 0;
    for (;;) {
        const size_t comma = layouts.find(',', start);
        const std::string item = layouts.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t open = item.find('(');
        std::string layout = item.substr(0, open);
        std::string variant;
        if (open != std::string::npos) {
            // A variant needs a closing parenthesis and at least one character: "de()" has size 4
            // and open 2, and 4 < 5 rejects it.
            if (item.back() != ')' || item.size() < open + 3)
                return std::nullopt;
            // Takes the text between the parentheses: for "de(nodeadkeys)", open is 2 and the size
            // is 14, so the length 10 gives "nodeadkeys".
            variant = item.substr(open + 1, item.size() - open - 2);
        }
        // Rejects an empty item, as in "us,,de", and a layout holding a space or a stray
        // parenthesis.
        if (layout.empty() || layout.find_first_of(" ()") != std::string::npos)
            return std::nullopt;
        // Each item after the first adds a comma to both lists, even with no variant, so
        // "de(nodeadkeys),us" gives variant "nodeadkeys,".
        if (start > 0) {
            names.layout += ',';
            names.variant += ',';
        }
        names.layout += layout;
        names.variant += variant;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // A variant list of commas only, such as "," from "us,de", names no variant and is dropped.
    if (names.variant.find_first_not_of(',') == std::string::npos)
        names.variant.clear();
    return names;
}

std::unique_ptr<Keymap> Keymap::compile(const KeymapNames &names)
{
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context == nullptr)
        return nullptr;
    // Names given explicitly win; xkbcommon fills the others from XKB_DEFAULT_* and its
    // own defaults. A variant only counts with the layout it belongs to.
    const xkb_rule_names rule{OrNull(names.rules), OrNull(names.model), OrNull(names.layout),
        names.layout.empty() ? nullptr : OrNull(names.variant), OrNull(names.options)};
    xkb_keymap *keymap = xkb_keymap_new_from_names(context, &rule, XKB_KEYMAP_COMPILE_NO_FLAGS);
    // The context is released here because no Keymap will own it.
    if (keymap == nullptr) {
        xkb_context_unref(context);
        return nullptr;
    }
    // The layout named for messages is the explicit one, else XKB_DEFAULT_LAYOUT, else "us".
    std::string layoutNames = names.layout.empty() ? Environment("XKB_DEFAULT_LAYOUT") : names.layout;
    if (layoutNames.empty())
        layoutNames = "us";
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Keymap>(new Keymap(context, keymap, std::move(layoutNames)));
}

Keymap::Keymap(xkb_context *context, xkb_keymap *keymap, std::string layoutNames)
    : m_context(context), m_keymap(keymap), m_layoutNames(std::move(layoutNames))
{ }

Keymap::~Keymap()
{
    // The keymap is released before the context it was compiled in.
    xkb_keymap_unref(m_keymap);
    xkb_context_unref(m_context);
}

} // namespace tavrik::platform::evdev
