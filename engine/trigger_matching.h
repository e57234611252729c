// Matching the two triggers that are not hot keys: a typed key sequence (Type-A-Macro)
// against the last 32 keys typed, and a window title against the wait-for-a-window rows.
#pragma once

#include "macros/macro_list.h"
#include "platform/key_names.h"
#include "platform/window_services.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrik::engine {

inline constexpr size_t kKeyHistoryLength = 32;

class TypedKeyMatcher {
public:
    explicit TypedKeyMatcher(const platform::KeyNames &keys) : m_keys(keys) { }

    // Adds one typed key (keyboard message and virtual key) to the history and returns
    // the first enabled Type-A-Macro row whose sequence the history now ends with; the
    // history is then cleared. The Pause key is never part of a sequence.
    std::optional<size_t> typed(const macros::MacroList &list, uint32_t message, uint32_t virtualKey);

    // The keys as the macro text shows them: the sequence of a trigger text, or the
    // history, oldest first.
    [[nodiscard]] std::string historyText() const;
    [[nodiscard]] const std::string &sequenceText(const std::string &trigger);
    void clear();

private:
    const platform::KeyNames &m_keys;
    std::array<tagEVENTMSG, kKeyHistoryLength> m_history{};
    // Rendered sequences by trigger text: triggers rarely change, keys come often.
    std::unordered_map<std::string, std::string> m_sequences;
};

class WindowTriggerWatcher {
public:
    // One tick of the window timer: when the foreground window changed since the last
    // tick, the enabled wait-for-a-window rows whose text its title contains, in list order.
    std::vector<size_t> tick(const macros::MacroList &list, platform::WindowServices &windows);
    void forget() { m_lastForeground = 0; }

private:
    platform::WindowId m_lastForeground = 0;
};

} // namespace tavrik::engine
