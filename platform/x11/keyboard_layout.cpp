#include "keyboard_layout.h"

#include "platform/xkb_keys.h"

#include <xkbcommon/xkbcommon.h>

#include <X11/keysym.h>

#include <array>

namespace tavrik::platform::x11 {

namespace {

constexpr uint32_t kFirstKeycode = 8;
constexpr uint32_t kLastKeycode = 255;
// Combinations of level modifiers, fewest first: a key that needs less is preferred.
constexpr std::array<uint8_t, 8> kLevelCombinations = {0, kLevelShift, kLevelThree, kLevelShift | kLevelThree,
    kLevelFive, kLevelShift | kLevelFive, kLevelThree | kLevelFive, kLevelShift | kLevelThree | kLevelFive};

int LevelIndex(LevelModifier modifier)
{
    return modifier == kLevelShift ? 0 : modifier == kLevelThree ? 1 : 2;
}

bool IsKeypadKeysym(uint32_t keysym)
{
    return keysym >= XK_KP_Space && keysym <= XK_KP_Equal;
}

struct StateDeleter {
    void operator()(xkb_state *state) const { xkb_state_unref(state); }
};
using StatePtr = std::unique_ptr<xkb_state, StateDeleter>;

} // namespace

KeyboardLayout::KeyboardLayout(xkb_keymap *keymap, LayoutState state) : m_keymap(xkb_keymap_ref(keymap)), m_state(state)
{
    survey();
}

KeyboardLayout::~KeyboardLayout()
{
    xkb_keymap_unref(m_keymap);
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::fromNames(
    const std::string &layout, const std::string &variant, const std::string &options, LayoutState state)
{
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (context == nullptr)
        return nullptr;
    const xkb_rule_names names{"evdev", "pc105", layout.c_str(), variant.empty() ? nullptr : variant.c_str(),
        options.empty() ? nullptr : options.c_str()};
    xkb_keymap *keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(context);
    if (keymap == nullptr)
        return nullptr;
    auto result = std::make_unique<KeyboardLayout>(keymap, state);
    xkb_keymap_unref(keymap);
    return result;
}

void KeyboardLayout::survey()
{
    const uint32_t first = std::max<uint32_t>(xkb_keymap_min_keycode(m_keymap), kFirstKeycode);
    const uint32_t last = std::min<uint32_t>(xkb_keymap_max_keycode(m_keymap), kLastKeycode);
    m_modifierKey.assign(kLastKeycode + 1, false);

    // What pressing each key alone does to the state: modifiers and group switches change
    // it, and the level keys are found by the keysym they give.
    for (uint32_t keycode = first; keycode <= last; ++keycode) {
        const StatePtr state(xkb_state_new(m_keymap));
        if (!state)
            return;
        xkb_state_update_mask(state.get(), 0, 0, m_state.lockedModifiers, 0, 0, m_state.group);
        const uint32_t keysym = xkb_state_key_get_one_sym(state.get(), keycode);
        const xkb_mod_mask_t before = xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_EFFECTIVE);
        const xkb_layout_index_t groupBefore = xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE);
        xkb_state_update_key(state.get(), keycode, XKB_KEY_DOWN);
        const xkb_mod_mask_t pressed = xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_EFFECTIVE);
        m_modifierKey[keycode] =
            pressed != before || xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) != groupBefore;
        const uint32_t mask = pressed & ~before;
        const auto code = static_cast<uint8_t>(keycode);
        auto noteLevelKey = [&](LevelModifier modifier) {
            const int index = LevelIndex(modifier);
            if (m_levelKeys[index] == 0 && mask != 0) {
                m_levelKeys[index] = code;
                m_levelMasks[index] = mask;
            }
        };
        if (keysym == XK_Shift_L || keysym == XK_Shift_R)
            noteLevelKey(kLevelShift);
        else if (keysym == XK_ISO_Level3_Shift)
            noteLevelKey(kLevelThree);
        else if (keysym == XK_ISO_Level5_Shift)
            noteLevelKey(kLevelFive);
    }

    for (uint32_t keycode = last; keycode >= first; --keycode) {
        if (KeyTypesNothing(m_keymap, keycode))
            m_spare.push_back(static_cast<uint8_t>(keycode));
    }

    for (const uint8_t levels : kLevelCombinations) {
        xkb_mod_mask_t mask = 0;
        bool available = true;
        for (const LevelModifier modifier : {kLevelShift, kLevelThree, kLevelFive}) {
            if ((levels & modifier) == 0)
                continue;
            const int index = LevelIndex(modifier);
            available = available && m_levelKeys[index] != 0;
            mask |= m_levelMasks[index];
        }
        if (!available)
            continue;
        const StatePtr state(xkb_state_new(m_keymap));
        if (!state)
            return;
        xkb_state_update_mask(state.get(), mask, 0, m_state.lockedModifiers, 0, 0, m_state.group);
        for (uint32_t keycode = first; keycode <= last; ++keycode) {
            const uint32_t keysym = xkb_state_key_get_one_sym(state.get(), keycode);
            if (keysym == XKB_KEY_NoSymbol)
                continue;
            // A modifier key is only itself, alone.
            if (m_modifierKey[keycode]) {
                if (levels == 0)
                    m_byKeysym.emplace(keysym, KeyStroke{static_cast<uint8_t>(keycode), 0});
                continue;
            }
            consider(keysym, KeyStroke{static_cast<uint8_t>(keycode), levels});
        }
    }
}

void KeyboardLayout::consider(uint32_t keysym, KeyStroke stroke)
{
    m_byKeysym.emplace(keysym, stroke);
    const char32_t character = xkb_keysym_to_utf32(keysym);
    if (character < 0x20 || character == 0x7F)
        return;
    if (IsKeypadKeysym(keysym))
        m_byCharacterOnKeypad.emplace(character, stroke);
    else
        m_byCharacter.emplace(character, stroke);
}

std::optional<KeyStroke> KeyboardLayout::strokeFor(const KeyMeaning &meaning) const
{
    auto find = [](const auto &map, auto key) -> std::optional<KeyStroke> {
        const auto found = map.find(key);
        return found == map.end() ? std::nullopt : std::optional(found->second);
    };
    if (meaning.keypad) {
        if (auto stroke = find(m_byKeysym, meaning.keysym))
            return stroke;
    }
    if (meaning.character != 0) {
        if (auto stroke = find(m_byCharacter, meaning.character))
            return stroke;
        if (auto stroke = find(m_byKeysym, meaning.keysym))
            return stroke;
        return find(m_byCharacterOnKeypad, meaning.character);
    }
    return find(m_byKeysym, meaning.keysym);
}

uint8_t KeyboardLayout::levelKey(LevelModifier modifier) const
{
    return m_levelKeys[LevelIndex(modifier)];
}

bool KeyboardLayout::isModifierKey(uint8_t keycode) const
{
    return keycode < m_modifierKey.size() && m_modifierKey[keycode];
}

bool KeyboardLayout::Bindable(const KeyMeaning &meaning)
{
    // A bound key has no action: modifiers, locks and group switches would do nothing.
    const uint32_t keysym = meaning.keysym;
    return keysym != 0 && !(keysym >= XK_ISO_Lock && keysym <= XK_ISO_Last_Group_Lock) &&
        !(keysym >= XK_Shift_L && keysym <= XK_Hyper_R) && keysym != XK_Num_Lock && keysym != XK_Scroll_Lock &&
        keysym != XK_Mode_switch;
}

std::pair<uint32_t, uint32_t> KeyboardLayout::BindingKeysyms(const KeyMeaning &meaning)
{
    if (meaning.character == 0)
        return {meaning.keysym, 0};
    const uint32_t lower = xkb_keysym_to_lower(meaning.keysym);
    const uint32_t upper = xkb_keysym_to_upper(meaning.keysym);
    return lower != upper ? std::pair(lower, upper) : std::pair(meaning.keysym, 0U);
}

void KeyboardLayout::forgetKey(uint8_t keycode)
{
    auto onKey = [keycode](const auto &entry) { return entry.second.keycode == keycode; };
    std::erase_if(m_byKeysym, onKey);
    std::erase_if(m_byCharacter, onKey);
    std::erase_if(m_byCharacterOnKeypad, onKey);
}

void KeyboardLayout::noteBinding(uint8_t keycode, uint32_t lower, uint32_t upper)
{
    std::erase(m_spare, keycode);
    const xkb_mod_index_t lock = xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_CAPS);
    const bool capsLocked = lock != XKB_MOD_INVALID && (m_state.lockedModifiers & (1U << lock)) != 0;
    auto note = [&](uint32_t keysym, uint8_t levels) {
        const KeyStroke stroke{keycode, levels};
        m_byKeysym[keysym] = stroke;
        if (const char32_t character = xkb_keysym_to_utf32(keysym); character >= 0x20)
            m_byCharacter[character] = stroke;
    };
    if (upper == 0) {
        note(lower, 0);
        return;
    }
    // An alphabetic key: Shift or Caps Lock gives the upper case, both the lower.
    note(lower, capsLocked ? kLevelShift : 0);
    note(upper, capsLocked ? 0 : kLevelShift);
}

} // namespace tavrik::platform::x11
