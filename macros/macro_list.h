// The macros of the open macro file, in row order, with their column texts. The main
// window shows this model; the file reader fills it and the writer saves it.
#pragma once

#include "macro_record.h"
#include "platform/translation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::macros {

// The state image of a row: bit 0 disabled, bit 1 secure.
enum class MacroState : int32_t { Enabled = 0, Disabled = 1, SecureEnabled = 2, SecureDisabled = 3 };

// Any stored integer taken by its two meaningful bits.
// A stored row state; a value outside 0-3 is a plain enabled macro (it must not make a
// macro secure by its bits).
constexpr MacroState MacroStateFromInt(int32_t value)
{
    return value >= 0 && value <= 3 ? static_cast<MacroState>(value) : MacroState::Enabled;
}
constexpr bool IsDisabled(MacroState state)
{
    return (static_cast<int32_t>(state) & 1) != 0;
}
constexpr bool IsSecure(MacroState state)
{
    return (static_cast<int32_t>(state) & 2) != 0;
}
// Enable/disable: 0<->1 and 2<->3; the secure bit never changes.
constexpr MacroState ToggledState(MacroState state)
{
    return static_cast<MacroState>(static_cast<int32_t>(state) ^ 1);
}

// One row of the macro list. The description, type text and date live only here.
struct MacroRow {
    std::unique_ptr<MacroRecord> record = std::make_unique<MacroRecord>();
    MacroState state = MacroState::Enabled;
    std::string description;
    std::string typeText;
    std::string date;

    [[nodiscard]] MacroKind kind() const { return KindOfTypeText(typeText); }
    [[nodiscard]] std::string_view triggerTypeText() const { return TriggerTypeText(record->triggerType); }
};

// The name that stands for the sample file in the program's folder.
inline constexpr std::string_view kSampleMacrosName = "Sample Macros.tvx";
inline constexpr std::string_view kUntitledName = "Untitled";

class MacroList {
public:
    [[nodiscard]] size_t size() const { return m_rows.size(); }
    [[nodiscard]] bool empty() const { return m_rows.empty(); }
    MacroRow &row(size_t index) { return *m_rows[index]; }
    [[nodiscard]] const MacroRow &row(size_t index) const { return *m_rows[index]; }

    MacroRow &append(std::unique_ptr<MacroRow> row);
    MacroRow &insert(size_t index, std::unique_ptr<MacroRow> row);
    void erase(size_t index);
    void clear() { m_rows.clear(); }
    // Reorders the rows; rows that compare equal keep their order, so sorting twice by
    // the same key changes nothing.
    template <typename Less>
    void stableSort(Less less)
    {
        std::stable_sort(m_rows.begin(), m_rows.end(),
            [&less](const std::unique_ptr<MacroRow> &a, const std::unique_ptr<MacroRow> &b) { return less(*a, *b); });
    }

    // The current macro file name: kSampleMacrosName, kUntitledName or a full path.
    [[nodiscard]] const std::string &fileName() const { return m_fileName; }
    void setFileName(std::string name) { m_fileName = std::move(name); }

private:
    std::vector<std::unique_ptr<MacroRow>> m_rows;
    std::string m_fileName;
};

// The path a file name stands for: the sample name means the file in `programFolder`.
std::string ResolveMacroFilePath(std::string_view fileName, std::string_view programFolder);

// What the user is told when a macro cannot have a hot key because it is used already.
inline constexpr const char *kHotKeyUsedMessage =
    TAVRIK_TRANSLATABLE("macros", "Hot key is already used.  Select another.");

// Whether a hot key text is free for a new macro among the rows of `list`. `anyProgram`
// is true for a macro that works with any program, false for one bound to a window.
// Trigger texts compare without regard to case.
[[nodiscard]] bool IsHotKeyAvailable(const MacroList &list, std::string_view hotKeyText, bool anyProgram);

} // namespace tavrik::macros
