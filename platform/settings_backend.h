// The key/value store behind the program's preferences. Values are typed as they were
// written: numbers (32-bit), texts and binary blobs. A real store is the user's
// configuration file; tests use an in-memory one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::platform {

struct StoredValue {
    enum class Kind { Number, Text, Binary };
    Kind kind = Kind::Text;
    int32_t number = 0;
    std::string bytes; // the text or the binary data

    static StoredValue Number(int32_t value) { return {Kind::Number, value, {}}; }
    static StoredValue Text(std::string value) { return {Kind::Text, 0, std::move(value)}; }
    static StoredValue Binary(std::string value) { return {Kind::Binary, 0, std::move(value)}; }
};

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    // Creates the store when it does not exist. False when it can be neither opened nor
    // created: reads then give their defaults and writes are skipped.
    virtual bool ensureKey() = 0;
    // Nothing when the value is absent. A store that cannot tell numbers from texts
    // returns a text; the reader converts it.
    virtual std::optional<StoredValue> read(std::string_view name) = 0;
    virtual void write(std::string_view name, const StoredValue &value) = 0;
    // Makes every write so far durable, replacing the stored copy only once all of it is
    // written. False when that failed.
    virtual bool flush() = 0;
};

} // namespace tavrik::platform
