#include "keymap_text.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace tavrik::platform::wayland {
namespace {

struct ContextDeleter {
    void operator()(xkb_context *context) const { xkb_context_unref(context); }
};
struct KeymapDeleter {
    void operator()(xkb_keymap *keymap) const { xkb_keymap_unref(keymap); }
};
struct StateDeleter {
    void operator()(xkb_state *state) const { xkb_state_unref(state); }
};
using KeymapPtr = std::unique_ptr<xkb_keymap, KeymapDeleter>;

class KeymapTextTest : public ::testing::Test {
protected:
    KeymapPtr compile(const std::string &text)
    {
        return KeymapPtr(xkb_keymap_new_from_string(
            m_context.get(), text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
    }
    // The keysym the key gives with Shift held or not.
    static uint32_t Typed(xkb_keymap *keymap, uint8_t keycode, bool shift)
    {
        const std::unique_ptr<xkb_state, StateDeleter> state(xkb_state_new(keymap));
        const xkb_mod_mask_t shiftMask = 1U << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
        xkb_state_update_mask(state.get(), shift ? shiftMask : 0, 0, 0, 0, 0, 0);
        return xkb_state_key_get_one_sym(state.get(), keycode);
    }

    std::unique_ptr<xkb_context, ContextDeleter> m_context{xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES)};
    KeymapPtr m_us{NewPlaybackKeymap(m_context.get())};
};

TEST_F(KeymapTextTest, BindableKeysAreNamedAndTypeNothing)
{
    ASSERT_TRUE(m_us);
    const std::vector<uint8_t> keycodes = BindableKeycodes(m_us.get());
    // Enough for the characters of a long macro in another script.
    ASSERT_GE(keycodes.size(), 100U);
    EXPECT_TRUE(std::is_sorted(keycodes.rbegin(), keycodes.rend()));
    for (const uint8_t keycode : keycodes) {
        EXPECT_NE(xkb_keymap_key_get_name(m_us.get(), keycode), nullptr) << int(keycode);
        EXPECT_EQ(Typed(m_us.get(), keycode, false), XKB_KEY_NoSymbol) << int(keycode);
    }
    // Keys that type something are never offered.
    for (const uint8_t typing : {uint8_t(38), uint8_t(50), uint8_t(65)})
        EXPECT_EQ(std::count(keycodes.begin(), keycodes.end(), typing), 0);
}

TEST_F(KeymapTextTest, BoundKeysTypeTheirCharactersAndTheRestIsUnchanged)
{
    ASSERT_TRUE(m_us);
    const std::vector<uint8_t> spare = BindableKeycodes(m_us.get());
    ASSERT_GE(spare.size(), 3U);
    struct Case {
        uint32_t lower;
        uint32_t upper;
    };
    // A cased letter, a sign without case, and a character beyond the basic plane.
    const Case cases[] = {{XKB_KEY_odiaeresis, XKB_KEY_Odiaeresis}, {XKB_KEY_EuroSign, 0}, {0x100'1F600, 0}};
    std::vector<KeyBinding> bindings;
    for (size_t i = 0; i < std::size(cases); ++i)
        bindings.push_back({spare[i], cases[i].lower, cases[i].upper});
    const KeymapPtr bound = compile(KeymapWithBindings(m_us.get(), bindings));
    ASSERT_TRUE(bound);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Typed(bound.get(), spare[i], false), cases[i].lower) << i;
        EXPECT_EQ(Typed(bound.get(), spare[i], true), cases[i].upper != 0 ? cases[i].upper : cases[i].lower) << i;
    }
    EXPECT_EQ(Typed(bound.get(), 38, false), XKB_KEY_a);
    EXPECT_EQ(Typed(bound.get(), 38, true), XKB_KEY_A);
    EXPECT_EQ(Typed(bound.get(), 10, true), XKB_KEY_exclam);
    EXPECT_EQ(Typed(bound.get(), spare[3], false), XKB_KEY_NoSymbol);
}

TEST_F(KeymapTextTest, NoBindingsGiveTheBaseKeymap)
{
    ASSERT_TRUE(m_us);
    const KeymapPtr same = compile(KeymapWithBindings(m_us.get(), {}));
    ASSERT_TRUE(same);
    for (uint8_t keycode = 9; keycode < 100; ++keycode)
        EXPECT_EQ(Typed(same.get(), keycode, true), Typed(m_us.get(), keycode, true)) << int(keycode);
}

} // namespace
} // namespace tavrik::platform::wayland
