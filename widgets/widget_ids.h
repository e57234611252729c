// Identifiers of the shared dialogs and of the hot-key field; `Dialog` is a window's own.
#pragma once

namespace tavrik::widgets::Id {

constexpr int HotKeyField = 1005;

namespace About {
constexpr int Dialog = 100;
} // namespace About

namespace InputLine {
constexpr int Dialog = 155, Prompt = 1043, Text = 1042;
} // namespace InputLine

namespace Password {
constexpr int Dialog = 190, Field = 1185;
} // namespace Password

namespace NewHotKey {
constexpr int Dialog = 185;
} // namespace NewHotKey

// The message box that offers "&Do not show me this message again."
namespace MsgBox {
constexpr int Dialog = 213, Message = 1105, DoNotShow = 1104;
} // namespace MsgBox

namespace SampleMacros {
constexpr int Dialog = 290, Message = 1105;
} // namespace SampleMacros

} // namespace tavrik::widgets::Id
