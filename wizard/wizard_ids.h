// Identifiers of the Macro Wizard's pages, of the dialogs they open and of their controls,
// each carried as the object name (widgets/control_ids.h). One number stands for different
// controls on different pages (1084 is the menu page's Add and the activate page's delay),
// hence a namespace per page; `Dialog` is a page's or window's own identifier. The type
// page's buttons are model::MacroTypeButton, the repeat buttons macros::RepeatType.
#pragma once

namespace tavrik::wizard {

// The trigger page's buttons; the page's choice is the identifier of the button chosen.
namespace TriggerButton {
constexpr int HotKey = 1005, TypeAMacro = 1006, Window = 1007;
} // namespace TriggerButton

// The activate page's modes, as the identifiers of their buttons.
namespace ActivateMode {
constexpr int Activate = 1156, LaunchAndActivate = 1157, Launch = 1158;
} // namespace ActivateMode

namespace Id {

// "Create Macro".
namespace CreateMacro {
constexpr int Dialog = 149;
} // namespace CreateMacro

// "Choose a Trigger".
namespace Trigger {
constexpr int Dialog = 222, Description = 1242;
} // namespace Trigger

// "Select a hot key"; the hot-key field is widgets::Id::HotKeyField.
namespace HotKey {
constexpr int Dialog = 147, AnyProgram = 1177, SpecificProgram = 1178, WindowTitle = 1179, WindowTitleLabel = 1180;
} // namespace HotKey

namespace TypeAMacro {
constexpr int Dialog = 223, KeySequence = 1243;
} // namespace TypeAMacro

// "Wait for a Window".
namespace WaitForWindow {
constexpr int Dialog = 224, WindowTitle = 1179;
} // namespace WaitForWindow

// "Enter a description".
namespace Description {
constexpr int Dialog = 150, Text = 1009, Secure = 1184;
} // namespace Description

// "Record a macro".
namespace Record {
constexpr int Dialog = 146, RecordButton = 1012, ClearButton = 1021, EditButton = 1002, StopKey = 1091;
constexpr int RecordKeyboard = 1024, RecordMouse = 1023, RecordedSpeed = 1094, Speed = 1093, SlowLabel = 1096,
              FastLabel = 1095;
constexpr int ShowProgress = 1199, RepeatButton = 1058, RepeatSummary = 1201;
constexpr int EditHint = 1290; // where macro text is typed
} // namespace Record

// "Repeat", from the record page.
namespace Repeat {
constexpr int Dialog = 212, Count = 1058, Hours = 1208, Minutes = 1211, Seconds = 1098;
} // namespace Repeat

// "List programs to launch".
namespace ProgramList {
constexpr int Dialog = 168, Programs = 1059, Add = 1001, Edit = 1002, Delete = 1003, MoveUp = 1062, MoveDown = 1063;
} // namespace ProgramList

// "Select a program to run", from the program list page.
namespace ProgramEntry {
constexpr int Dialog = 171, Program = 1067, Parameters = 1090, Show = 1084, Browse = 1068;
} // namespace ProgramEntry

// "Activate a program"; the mode buttons are ActivateMode.
namespace Activate {
constexpr int Dialog = 186, Title = 1159, Program = 1164, Parameters = 1165, Folder = 1166, Delay = 1084;
constexpr int DelayArrows = 1102, Browse = 1068;
constexpr int TitleLabel = 1170, ProgramLabel = 1160, ParametersLabel = 1161, FolderLabel = 1162, DelayLabel = 1163;
} // namespace Activate

// "Create a menu".
namespace Menu {
constexpr int Dialog = 240, Intro = 1267, Macros = 1262, MenuLines = 1263, Add = 1084, Remove = 1003;
constexpr int Title = 1179, Clear = 1265, Test = 1264;
} // namespace Menu

} // namespace Id

} // namespace tavrik::wizard
