#include "virtual_keyboard.h"

#include "virtual-keyboard-unstable-v1-client.h"
#include "wayland_connection.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <chrono>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace tavrik::platform::wayland {

namespace {

// Key codes of the protocol are evdev codes: xkb's less 8.
constexpr uint32_t kEvdevOffset = 8;
constexpr uint32_t kLastKeycode = 255;
// How long a client is given to take the virtual keyboard as the seat's keyboard.
constexpr std::chrono::milliseconds kSeatChangeSettle{50};

// The text in an unlinked file, as the protocol hands keymaps over; -1 on failure.
int KeymapFile(const std::string &text)
{
    const int fd = ::memfd_create("tavrik-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    // The size sent includes the terminating NUL, as compositors read the text with it.
    const char *data = text.c_str();
    size_t left = text.size() + 1;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written <= 0) {
            ::close(fd);
            return -1;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return fd;
}

} // namespace

std::unique_ptr<VirtualKeyboard> VirtualKeyboard::create(WaylandConnection &connection)
{
    if (connection.keyboardManager() == nullptr || connection.seat() == nullptr)
        return nullptr;
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (context == nullptr)
        return nullptr;
    xkb_keymap *base = NewPlaybackKeymap(context);
    if (base == nullptr) {
        xkb_context_unref(context);
        return nullptr;
    }
    std::unique_ptr<VirtualKeyboard> keyboard(new VirtualKeyboard(connection, context, base));
    keyboard->m_keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(connection.keyboardManager(), connection.seat());
    if (!keyboard->upload() || !connection.roundtrip())
        return nullptr;
    // The compositor makes a keyboard the seat's own at its first key and tells the client
    // in front (the keymap, a new focus); a client (Qt 6.4's among them) that takes its
    // first keys while it handles that may lose them. A key that types nothing goes first,
    // and the client gets a moment for the change.
    if (!keyboard->m_spare.empty()) {
        keyboard->key(keyboard->m_spare.front(), true);
        keyboard->key(keyboard->m_spare.front(), false);
        if (!connection.roundtrip())
            return nullptr;
        std::this_thread::sleep_for(kSeatChangeSettle);
    }
    return keyboard;
}

VirtualKeyboard::VirtualKeyboard(WaylandConnection &connection, xkb_context *context, xkb_keymap *base)
    : m_connection(connection), m_context(context), m_base(base), m_spare(BindableKeycodes(base))
{ }

VirtualKeyboard::~VirtualKeyboard()
{
    for (const uint8_t keycode : std::vector<uint8_t>(m_down.begin(), m_down.end()))
        key(keycode, false);
    if (m_keyboard != nullptr)
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
    m_connection.flush();
    m_layout.reset();
    if (m_state != nullptr)
        xkb_state_unref(m_state);
    if (m_keymap != nullptr)
        xkb_keymap_unref(m_keymap);
    xkb_keymap_unref(m_base);
    xkb_context_unref(m_context);
}

bool VirtualKeyboard::upload()
{
    const std::string text = KeymapWithBindings(m_base, m_bindings);
    xkb_keymap *keymap =
        xkb_keymap_new_from_string(m_context, text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr)
        return false;
    const int fd = KeymapFile(text);
    if (fd < 0) {
        xkb_keymap_unref(keymap);
        return false;
    }
    zwp_virtual_keyboard_v1_keymap(
        m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<uint32_t>(text.size() + 1));
    // The request carries a duplicate of the descriptor.
    ::close(fd);
    ++m_uploads;
    if (m_keymap != nullptr)
        xkb_keymap_unref(m_keymap);
    m_keymap = keymap;
    // The keys held down stay down in the new keymap's state.
    if (m_state != nullptr)
        xkb_state_unref(m_state);
    m_state = xkb_state_new(m_keymap);
    for (const uint8_t keycode : m_down)
        xkb_state_update_key(m_state, keycode, XKB_KEY_DOWN);
    refresh();
    // A new keymap starts from no modifiers at the compositor.
    stateModifiers(true);
    return m_connection.flush();
}

size_t VirtualKeyboard::bind(const std::vector<x11::KeyMeaning> &meanings)
{
    size_t bound = 0;
    for (const x11::KeyMeaning &meaning : meanings) {
        // A batch never reuses a key it bound itself: the rest is bound when it is typed.
        if (bound == m_spare.size())
            break;
        // More characters than spare keys: the oldest binding gives way, unless its key is
        // down.
        if (m_bindings.size() == m_spare.size()) {
            const auto oldest = std::find_if(m_bindings.begin(), m_bindings.end(),
                [this](const KeyBinding &binding) { return m_down.count(binding.keycode) == 0; });
            if (oldest == m_bindings.end())
                break;
            m_bindings.erase(oldest);
        }
        std::vector<bool> used(kLastKeycode + 1, false);
        for (const KeyBinding &binding : m_bindings)
            used[binding.keycode] = true;
        const auto keycode =
            std::find_if(m_spare.begin(), m_spare.end(), [&used](uint8_t candidate) { return !used[candidate]; });
        const auto [lower, upper] = x11::KeyboardLayout::BindingKeysyms(meaning);
        m_bindings.push_back({*keycode, lower, upper});
        ++bound;
    }
    if (bound == 0)
        return 0;
    return upload() ? bound : 0;
}

void VirtualKeyboard::refresh()
{
    x11::LayoutState state;
    if (m_state != nullptr) {
        state.group = xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE);
        state.lockedModifiers = xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED);
    }
    m_layout = std::make_unique<x11::KeyboardLayout>(m_keymap, state);
}

std::vector<uint8_t> VirtualKeyboard::keysDown()
{
    return {m_down.begin(), m_down.end()};
}

void VirtualKeyboard::key(uint8_t keycode, bool press)
{
    if (press)
        m_down.insert(keycode);
    else
        m_down.erase(keycode);
    zwp_virtual_keyboard_v1_key(m_keyboard, EventMilliseconds(), keycode - kEvdevOffset,
        press ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    xkb_state_update_key(m_state, keycode, press ? XKB_KEY_DOWN : XKB_KEY_UP);
    stateModifiers(false);
}

void VirtualKeyboard::stateModifiers(bool always)
{
    const uint32_t now[4] = {xkb_state_serialize_mods(m_state, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE)};
    if (!always && std::equal(std::begin(now), std::end(now), std::begin(m_modifiers)))
        return;
    std::copy(std::begin(now), std::end(now), std::begin(m_modifiers));
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, now[0], now[1], now[2], now[3]);
}

} // namespace tavrik::platform::wayland
