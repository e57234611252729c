/*
 * Keeps a copy of the X display's keyboard layout and lets playback give keys characters the
 * layout lacks. `open` sets up the Xkb extension on the display's XCB connection, makes an
 * xkbcommon context and calls `load`, which builds a KeyboardLayout from the server's keymap with
 * the current group and locked modifiers. `bind` writes keysyms to spare key codes, or reuses the
 * oldest codes it bound before, through an Xkb map change. It then records those keys in the
 * layout and in `m_bound`. `refresh` syncs and loads the keymap again.
 */
#include "x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tavrik::platform::x11 {

namespace {

// Clients read a keycode's keysym when they handle its event, which may be after the
// player sent it; a key bound earlier is rebound only after they had this long.
constexpr auto kRebindGrace = std::chrono::milliseconds(50);

} // namespace

// Returns a default LayoutState when the server does not answer the Xkb state request.
LayoutState CurrentLayoutState(Display *display)
{
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return {};
    return LayoutState{state.group, state.locked_mods};
}

std::unique_ptr<X11Keyboard> X11Keyboard::open(Display *display)
{
    xcb_connection_t *connection = XGetXCBConnection(display);
    if (connection == nullptr)
        return nullptr;
    // Xlib and XCB share this connection, so requests Xlib still has queued are sent before XCB
    // issues its own.
    XFlush(display);
    if (xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr) == 0)
        return nullptr;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return nullptr;
    // Keeps xkbcommon from using default include paths and environment names, which reading the
    // keymap from the device does not need.
    xkb_context *context = xkb_context_new(
        static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (context == nullptr)
        return nullptr;
    std::unique_ptr<X11Keyboard> keyboard(new X11Keyboard(display, context, device));
    // The keyboard already owns the context here, so returning null destroys it and its destructor
    // releases the context.
    if (!keyboard->load())
        return nullptr;
    return keyboard;
}

X11Keyboard::X11Keyboard(Display *display, xkb_context *context, int32_t device)
    : m_display(display), m_context(context), m_device(device)
{ }

X11Keyboard::~X11Keyboard()
{
    // The layout is released before the context that `open` created and this object owns.
    m_layout.reset();
    xkb_context_unref(m_context);
}

bool X11Keyboard::load()
{
    XFlush(m_display);
    xcb_connection_t *connection = XGetXCBConnection(m_display);
    xkb_keymap *keymap = xkb_x11_keymap_new_from_device(m_context, connection, m_device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr)
        return false;
    // Only a successful read replaces `m_layout`; this function's keymap reference is dropped once
    // the layout is built.
    m_layout = std::make_unique<KeyboardLayout>(keymap, CurrentLayoutState(m_display));
    xkb_keymap_unref(keymap);
    return true;
}

void X11Keyboard::refresh()
{
    // Waits until the server has handled every earlier request, such as a keymap change, before
    // the keymap is read.
    XSync(m_display, False);
    // When reading fails, the previous layout stays in use.
    load();
    // What this keyboard bound is part of the keymap read again.
}

std::vector<uint8_t> X11Keyboard::keysDown()
{
    // XQueryKeymap fills one bit per key code: key code 38 is bit 6 of byte 4.
    char keys[32] = {};
    XQueryKeymap(m_display, keys);
    std::vector<uint8_t> down;
    for (int keycode = 0; keycode < 256; ++keycode) {
        if ((static_cast<unsigned char>(keys[keycode / 8]) & (1U << (keycode % 8))) != 0)
            down.push_back(static_cast<uint8_t>(keycode));
    }
    return down;
}

// Returns how many meanings were bound, in order; meanings past the last usable key code are
// dropped, and 0 means nothing changed.
size_t X11Keyboard::bind(const std::vector<KeyMeaning> &meanings)
{
    if (meanings.empty())
        return 0;
    struct Binding {
        uint8_t keycode;
        uint32_t lower;
        uint32_t upper;
    };
    std::vector<Binding> bindings;
    std::vector<uint8_t> spare = m_layout->spareKeycodes();
    bool rebinding = false;
    for (const KeyMeaning &meaning : meanings) {
        uint8_t keycode = 0;
        if (!spare.empty()) {
            keycode = spare.front();
            spare.erase(spare.begin());
        } else if (!m_bound.empty()) {
            // No spare key is left: the oldest binding of this keyboard makes room, unless
            // this very change uses it.
            const auto reusable = std::find_if(m_bound.begin(), m_bound.end(), [&](uint8_t code) {
                return std::none_of(
                    bindings.begin(), bindings.end(), [code](const Binding &b) { return b.keycode == code; });
            });
            if (reusable == m_bound.end())
                break;
            keycode = *reusable;
            rebinding = true;
        } else {
            break;
        }
        const auto [lower, upper] = KeyboardLayout::BindingKeysyms(meaning);
        bindings.push_back({keycode, lower, upper});
    }
    if (bindings.empty())
        return 0;
    // Reusing a key changes what clients may still be reading for an event already sent, so they
    // get the grace time first.
    if (rebinding) {
        XSync(m_display, False);
        std::this_thread::sleep_for(kRebindGrace);
    }
    XkbDescPtr xkb = XkbGetMap(m_display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (xkb == nullptr)
        return 0;
    // These start in reverse order, so a batch where every key failed leaves first > last and
    // makes no map change.
    uint8_t first = 255;
    uint8_t last = 0;
    for (const Binding &binding : bindings) {
        // Two keysyms get the alphabetic type (lower and upper case), one keysym gets a single
        // level.
        int type = binding.upper != 0 ? XkbAlphabeticIndex : XkbOneLevelIndex;
        if (XkbChangeTypesOfKey(xkb, binding.keycode, 1, XkbGroup1Mask, &type, nullptr) != Success)
            continue;
        KeySym *syms = XkbResizeKeySyms(xkb, binding.keycode, binding.upper != 0 ? 2 : 1);
        if (syms == nullptr)
            continue;
        syms[0] = binding.lower;
        if (binding.upper != 0)
            syms[1] = binding.upper;
        first = std::min(first, binding.keycode);
        last = std::max(last, binding.keycode);
    }
    XkbMapChangesRec changes{};
    changes.changed = XkbKeySymsMask;
    changes.first_key_sym = first;
    // The change covers the whole range, including unchanged codes in between: keys 200 and 203
    // give 4 keys.
    changes.num_key_syms = static_cast<unsigned char>(last - first + 1);
    const bool changed = first <= last && XkbChangeMap(m_display, xkb, &changes) != 0;
    XkbFreeKeyboard(xkb, 0, True);
    if (!changed)
        return 0;
    // Settled at the server before any key that uses the bindings is sent.
    XSync(m_display, False);
    ++m_keymapChanges;
    for (const Binding &binding : bindings) {
        m_layout->forgetKey(binding.keycode);
        m_layout->noteBinding(binding.keycode, binding.lower, binding.upper);
        // Moving the code to the end keeps `m_bound` oldest first and free of duplicates.
        std::erase(m_bound, binding.keycode);
        m_bound.push_back(binding.keycode);
    }
    return bindings.size();
}

} // namespace tavrik::platform::x11
