// One macro of the open macro file: a recorded macro (events), a program list or a menu.
#pragma once

#include "event_list.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::macros {

// One program of a "Program" macro. `show` is the window state: 1 normal, 2 minimised,
// 3 maximised.
struct CCmd {
    std::string program;
    std::string parameters;
    int32_t show = 1;

    bool operator==(const CCmd &) const = default;
};

// One line of a menu; it names its macro by (trigger, description).
struct MENU_DATA_STRUCT {
    std::string name;
    std::string trigger;
    std::string description;

    bool operator==(const MENU_DATA_STRUCT &) const = default;
};

struct MenuMacro {
    std::vector<MENU_DATA_STRUCT> lines;
    std::string title;

    bool operator==(const MenuMacro &) const = default;
};

namespace TriggerType {
inline constexpr int32_t HotKey = 1;
inline constexpr int32_t TypeAMacro = 2;
inline constexpr int32_t WaitForWindow = 3;
} // namespace TriggerType

// "Hot Key", "Type-A-Macro", "Wait for a window"; empty for any other value.
std::string_view TriggerTypeText(int32_t triggerType);

enum class MacroKind { Recorded, Program, Menu };

// The kind a Type column text selects: exactly "Program" or "Menu", else recorded.
MacroKind KindOfTypeText(std::string_view typeText);
// The Type column of a recorded macro: "<window filter> Macro", or "Macro".
std::string RecordedTypeText(std::string_view windowFilter);

struct MacroRecord {
    // Exactly one of these is present for a macro made by the program; all may be null
    // for a record that is still being filled.
    std::unique_ptr<EventList> eventList;
    std::unique_ptr<std::vector<CCmd>> programs;
    std::unique_ptr<MenuMacro> menu;
    std::string trigger;
    int32_t secure = 0;
    int32_t scheduleId = 0;
    int32_t triggerType = TriggerType::HotKey;
    std::string notes;

    // A deep copy: nothing of the result is shared with this record. nullptr when memory
    // for the events is exhausted.
    [[nodiscard]] std::unique_ptr<MacroRecord> clone() const;
};

} // namespace tavrik::macros
