// Hot keys for unit tests: registrations are remembered, keys can be marked as held by
// another program, and press() reports a registered key as the system would.
#pragma once

#include "platform/hot_keys.h"

#include <map>
#include <set>
#include <utility>

namespace tavrik::platform::testing {

class FakeHotKeys final : public HotKeys {
public:
    [[nodiscard]] HotKeyResult registerHotKey(int id, uint32_t virtualKey, uint32_t flags) override
    {
        unregisterHotKey(id);
        HotKeyResult result = probe(virtualKey, flags);
        if (result.registered)
            registered[id] = {virtualKey, flags};
        return result;
    }
    [[nodiscard]] HotKeyResult probe(uint32_t virtualKey, uint32_t flags) override
    {
        const std::pair key{virtualKey, flags};
        for (const auto &[otherId, other] : registered) {
            if (other == key)
                return {false, "already registered"};
        }
        if (heldElsewhere.count(key) != 0)
            return {false, "held by another program"};
        return {true, {}};
    }
    void unregisterHotKey(int id) override { registered.erase(id); }
    void setHandler(Handler handler) override { m_handler = std::move(handler); }

    // Presses a key; true when it was a registered hot key.
    bool press(uint32_t virtualKey, uint32_t flags)
    {
        for (const auto &[id, key] : registered) {
            // A key that ignores further modifiers fires when its own are among those held.
            const uint32_t own = key.second & ~HotKeyFlag::AnyOtherModifiers;
            const bool anyOthers = (key.second & HotKeyFlag::AnyOtherModifiers) != 0;
            if (key.first == virtualKey && (anyOthers ? (flags & own) == own : key.second == flags)) {
                if (m_handler)
                    m_handler(id);
                return true;
            }
        }
        return false;
    }

    std::map<int, std::pair<uint32_t, uint32_t>> registered;
    std::set<std::pair<uint32_t, uint32_t>> heldElsewhere;

private:
    Handler m_handler;
};

} // namespace tavrik::platform::testing
