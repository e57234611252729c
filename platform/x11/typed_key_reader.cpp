#include "typed_key_reader.h"

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace tavrik::platform::x11 {

std::unique_ptr<TypedKeyReader> TypedKeyReader::open(Display *display)
{
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor))
        return nullptr;
    xcb_connection_t *connection = XGetXCBConnection(display);
    if (connection == nullptr)
        return nullptr;
    XFlush(display);
    if (xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr) == 0)
        return nullptr;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    xkb_context *context = xkb_context_new(
        static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (device < 0 || context == nullptr)
        return nullptr;
    constexpr unsigned int kChanges = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
    XkbSelectEvents(display, XkbUseCoreKbd, kChanges, kChanges);
    std::unique_ptr<TypedKeyReader> reader(new TypedKeyReader(display, context, device, eventBase));
    reader->reload();
    if (reader->m_state == nullptr)
        return nullptr;
    return reader;
}

TypedKeyReader::TypedKeyReader(Display *display, xkb_context *context, int32_t device, int eventBase)
    : m_display(display), m_context(context), m_device(device), m_eventBase(eventBase)
{ }

TypedKeyReader::~TypedKeyReader()
{
    xkb_state_unref(m_state);
    xkb_keymap_unref(m_keymap);
    xkb_context_unref(m_context);
}

void TypedKeyReader::reload()
{
    XFlush(m_display);
    xkb_keymap *keymap =
        xkb_x11_keymap_new_from_device(m_context, XGetXCBConnection(m_display), m_device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr)
        return;
    // The keys held are the server's only at the first load: on a later one the events
    // still queued were pressed before what the server holds now (xdotool changes the
    // keymap while it types), so the keys this reader has followed stay the truth.
    if (m_state == nullptr)
        readHeldKeys(m_held);
    xkb_state *state = stateFor(keymap);
    if (state == nullptr) {
        xkb_keymap_unref(keymap);
        return;
    }
    xkb_state_unref(m_state);
    xkb_keymap_unref(m_keymap);
    m_keymap = keymap;
    m_state = state;
}

void TypedKeyReader::catchUp()
{
    std::array<bool, 256> server{};
    readHeldKeys(server);
    for (uint32_t keycode = 8; keycode < 256; ++keycode) {
        if (server[keycode] != m_held[keycode])
            (void)key(static_cast<uint8_t>(keycode), server[keycode]);
    }
    // A lock pressed and let go meanwhile shows in the server's locks only.
    if (xkb_state *state = stateFor(m_keymap)) {
        xkb_state_unref(m_state);
        m_state = state;
    }
}

xkb_state *TypedKeyReader::stateFor(xkb_keymap *keymap) const
{
    xkb_state *state = xkb_state_new(keymap);
    if (state == nullptr)
        return nullptr;
    XkbStateRec server{};
    if (XkbGetState(m_display, XkbUseCoreKbd, &server) == Success)
        xkb_state_update_mask(state, 0, 0, server.locked_mods, 0, 0, server.locked_group);
    for (uint32_t keycode = 8; keycode < 256; ++keycode) {
        if (m_held[keycode])
            xkb_state_update_key(state, keycode, XKB_KEY_DOWN);
    }
    return state;
}

void TypedKeyReader::readHeldKeys(std::array<bool, 256> &held) const
{
    char keys[32] = {};
    XQueryKeymap(m_display, keys);
    for (uint32_t keycode = 8; keycode < 256; ++keycode)
        held[keycode] = (static_cast<unsigned char>(keys[keycode / 8]) & (1U << (keycode % 8))) != 0;
}

void TypedKeyReader::track(uint8_t keycode, bool press)
{
    m_held[keycode] = press;
    xkb_state_update_key(m_state, keycode, press ? XKB_KEY_DOWN : XKB_KEY_UP);
}

std::vector<UsKeyEvent> TypedKeyReader::key(uint8_t keycode, bool press)
{
    const uint32_t keysym = press ? xkb_state_key_get_one_sym(m_state, keycode) : 0;
    track(keycode, press);
    return m_translator.key(keycode, keysym, press);
}

} // namespace tavrik::platform::x11
