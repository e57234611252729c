// A SettingsBackend double that keeps typed values in memory and counts flushes.
#pragma once

#include "platform/settings_backend.h"

#include <map>
#include <string>
#include <vector>

namespace tavrik::platform::testing {

// Holds every value in memory. ensureKey and flush both answer with `available`, so a test clears
// it to make the store look unreachable, while reads and writes go on working.
class MemorySettingsBackend final : public SettingsBackend {
public:
    bool ensureKey() override { return available; }
    std::optional<StoredValue> read(std::string_view name) override
    {
        const auto found = values.find(std::string(name));
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    void write(std::string_view name, const StoredValue &value) override
    {
        values[std::string(name)] = value;
        // Each write is logged, so rewriting a name lists it twice here while `values` keeps only
        // the last.
        writeOrder.emplace_back(name);
    }
    bool flush() override
    {
        ++flushes;
        return available;
    }

    std::map<std::string, StoredValue, std::less<>> values;
    std::vector<std::string> writeOrder;
    int flushes = 0;
    bool available = true;
};

} // namespace tavrik::platform::testing
