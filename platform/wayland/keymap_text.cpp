#include "keymap_text.h"

#include "platform/xkb_keys.h"

#include <xkbcommon/xkbcommon.h>

#include <array>
#include <memory>

namespace tavrik::platform::wayland {

namespace {

constexpr uint32_t kFirstKeycode = 8;
constexpr uint32_t kLastKeycode = 255;

std::string KeysymName(uint32_t keysym)
{
    std::array<char, 64> name{};
    if (xkb_keysym_get_name(keysym, name.data(), name.size()) <= 0)
        return "NoSymbol";
    return name.data();
}

std::string BindingLine(const char *keyName, const KeyBinding &binding)
{
    std::string line = "\tkey <";
    line += keyName;
    if (binding.upper != 0) {
        line += "> { type= \"ALPHABETIC\", symbols[Group1]= [ " + KeysymName(binding.lower) + ", " +
            KeysymName(binding.upper) + " ] };\n";
    } else {
        line += "> { type= \"ONE_LEVEL\", symbols[Group1]= [ " + KeysymName(binding.lower) + " ] };\n";
    }
    return line;
}

} // namespace

xkb_keymap *NewPlaybackKeymap(xkb_context *context)
{
    static constexpr const char *kComponents = "xkb_keymap {\n"
                                               "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                                               "  xkb_types { include \"complete\" };\n"
                                               "  xkb_compat { include \"complete\" };\n"
                                               "  xkb_symbols { include \"pc+us\" };\n"
                                               "};\n";
    return xkb_keymap_new_from_string(context, kComponents, XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
}

std::vector<uint8_t> BindableKeycodes(xkb_keymap *keymap)
{
    std::vector<uint8_t> keycodes;
    const uint32_t first = std::max<uint32_t>(xkb_keymap_min_keycode(keymap), kFirstKeycode);
    const uint32_t last = std::min<uint32_t>(xkb_keymap_max_keycode(keymap), kLastKeycode);
    for (uint32_t keycode = last; keycode >= first; --keycode) {
        if (xkb_keymap_key_get_name(keymap, keycode) == nullptr)
            continue;
        if (KeyTypesNothing(keymap, keycode))
            keycodes.push_back(static_cast<uint8_t>(keycode));
    }
    return keycodes;
}

std::string KeymapWithBindings(xkb_keymap *keymap, const std::vector<KeyBinding> &bindings)
{
    const std::unique_ptr<char, decltype(&free)> text(
        xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1), &free);
    if (!text)
        return {};
    std::string result(text.get());
    // The symbols section ends at the first line that closes a section after its head.
    const size_t section = result.find("xkb_symbols");
    const size_t end = section == std::string::npos ? std::string::npos : result.find("\n};", section);
    if (end == std::string::npos)
        return {};
    std::string lines;
    for (const KeyBinding &binding : bindings) {
        const char *name = xkb_keymap_key_get_name(keymap, binding.keycode);
        if (name != nullptr)
            lines += BindingLine(name, binding);
    }
    result.insert(end + 1, lines);
    return result;
}

} // namespace tavrik::platform::wayland
