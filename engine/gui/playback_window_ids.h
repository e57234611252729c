// Identifiers of the windows that show while a macro plays; `Dialog` is a window's own.
#pragma once

namespace tavrik::engine::gui::Id {

namespace Progress {
constexpr int Dialog = 209, Percent = 1200, Repeat = 1201, Mouse = 1204;
} // namespace Progress

namespace Pause {
constexpr int Dialog = 183, Message = 1174;
} // namespace Pause

namespace EnterData {
constexpr int Dialog = 218, Label = 1105, Field = 1221, Browse = 1068;
} // namespace EnterData

} // namespace tavrik::engine::gui::Id
