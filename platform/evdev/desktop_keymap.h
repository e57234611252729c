// The keyboard layout of the desktop session, for the kernel's input devices, whose key
// codes mean nothing without it. A compositor keeps the layout in its own settings, not
// where a client can ask for it: GNOME in its input sources (gsettings), KDE in kxkbrc,
// others (sway, a session started with XKB_DEFAULT_LAYOUT) in the environment, which
// xkbcommon reads by itself. A layout Tavrik's settings name wins over all of them.
#pragma once

#include "keymap.h"

#include <optional>
#include <string>

namespace tavrik::platform::evdev {

// GNOME's input sources as `gsettings get org.gnome.desktop.input-sources sources` prints
// them ("[('xkb', 'de'), ('xkb', 'us+intl')]"); the other kinds of source (input methods)
// are left out. Nothing when no xkb source is listed.
std::optional<KeymapNames> KeymapNamesFromGnomeSources(const std::string &sources);
// KDE's kxkbrc ([Layout] with Use=true, LayoutList, VariantList, Options); nothing when it
// does not set the layout.
std::optional<KeymapNames> KeymapNamesFromKxkbrc(const std::string &text);

// The layout to use: `setting` (as KeymapNamesFromSetting reads it) when it is one, else
// the environment's XKB_DEFAULT_LAYOUT, else KDE's or GNOME's (as XDG_CURRENT_DESKTOP
// names the desktop), else xkbcommon's default.
KeymapNames DesktopKeymapNames(const std::string &setting);

} // namespace tavrik::platform::evdev
