// A fixed buffer for the report text. The report is built inside a signal handler, where
// the heap may be the thing that broke, so nothing here allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tavrik::crash {

class ReportText {
public:
    static constexpr size_t kCapacity = 2048;

    // Each append stops quietly at the capacity; the text stays terminated.
    void append(std::string_view text) noexcept;
    // "%lx": lower-case hexadecimal without leading zeros.
    void appendHex(uintptr_t value) noexcept;
    // "%d": signed decimal.
    void appendDecimal(int64_t value) noexcept;
    // `pattern` with %1 to %9 replaced by `parts` in order (platform::FillIn's rules).
    void appendFilled(std::string_view pattern, std::initializer_list<std::string_view> parts) noexcept;
    void clear() noexcept;

    [[nodiscard]] const char *c_str() const noexcept { return m_text; }
    [[nodiscard]] std::string_view view() const noexcept { return {m_text, m_length}; }

private:
    char m_text[kCapacity] = {};
    size_t m_length = 0;
};

} // namespace tavrik::crash
