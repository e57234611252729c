// Identifiers of the macro editor's controls and of its insert-command dialogs. The
// dialogs' checks name the field to focus by these too, so they live beside the checks.
// One number stands for different controls in different dialogs (1084 is Activate
// Window's delay and Reboot's "&Choose a Macro"), hence a namespace per dialog; `Dialog`
// is the window's own identifier.
#pragma once

namespace tavrik::editor::Id {

// The "&Browse" button beside a dialog's file field (File I/O's first one).
constexpr int Browse = 1068;

// "Edit Macro".
namespace EditMacro {
constexpr int Dialog = 172, Text = 1089, Picture = 1193, Commands = 1269;

// The buttons that type a key tag.
namespace Key {
constexpr int Escape = 1124, F1 = 1064, F2 = 1065, F3 = 1066, F4 = 1067, F5 = 1068, F6 = 1069, F7 = 1070, F8 = 1071,
              F9 = 1072, F10 = 1073, F11 = 1074, F12 = 1075;
constexpr int PrintScreen = 1118, ScrollLock = 1123, Pause = 1119, Backspace = 1117, Break = 1121, Tab = 1125,
              Enter = 1128;
constexpr int Insert = 1113, Home = 1115, PageUp = 1112, CapsLock = 1126, Delete = 1003, End = 1116, PageDown = 1111;
constexpr int ShiftDown = 1105, ShiftUp = 1106, Space = 1137, Up = 1062, Left = 1127, Right = 1129, Down = 1063;
constexpr int ControlDown = 1107, ControlUp = 1108, AltDown = 1109, AltUp = 1110;
} // namespace Key
} // namespace EditMacro

namespace Activate {
constexpr int Dialog = 181, Window = 1156, LaunchAndActivate = 1157, Launch = 1158;
constexpr int Title = 1159, Program = 1164, Parameters = 1165, Folder = 1166, Delay = 1084;
constexpr int TitleLabel = 1170, ProgramLabel = 1160, ParametersLabel = 1161, FolderLabel = 1162, DelayLabel = 1163;
} // namespace Activate

namespace Sound {
constexpr int Dialog = 178, Beep = 1138, File = 1139, Name = 1140, NameLabel = 1143, Wait = 1142;
} // namespace Sound

namespace Include {
constexpr int Dialog = 182, Name = 1171;
} // namespace Include

namespace CallDll {
constexpr int Dialog = 214, File = 1171, Function = 1213;
} // namespace CallDll

namespace FileIO {
constexpr int Dialog = 220, Copy = 1227, Rename = 1228, Delete = 1003;
constexpr int SourceLabel = 1229, Source = 1230, TargetLabel = 1231, Target = 1232, TargetBrowse = 1069;
} // namespace FileIO

namespace TimeDelay {
constexpr int Dialog = 177, Seconds = 1098, Milliseconds = 1099, Random = 1101, Amount = 1100;
constexpr int Between = 1277, UpTo = 1278, BetweenLabel = 1282, AndLabel = 1281, MillisecondsLabel = 1280;
} // namespace TimeDelay

namespace Pause {
constexpr int Dialog = 184, X = 1172, Y = 1173, Message = 1174;
} // namespace Pause

namespace MouseClicks {
constexpr int Dialog = 233, List = 1059;
} // namespace MouseClicks

namespace DateTime {
constexpr int Dialog = 179, List = 1154;
} // namespace DateTime

namespace PickMacro {
constexpr int Dialog = 217, List = 1059;
} // namespace PickMacro

namespace Reboot {
constexpr int Dialog = 219, LogOff = 1222, Shutdown = 1223, Restart = 1224;
constexpr int RunMacro = 1225, ChooseMacro = 1084, RunCommand = 1226;
} // namespace Reboot

namespace Email {
constexpr int Dialog = 221, Send = 1231, MailProgram = 1240, To = 1233, From = 1234, Subject = 1235, Body = 1236;
} // namespace Email

// Enter Data asks for its label in the shared input-line dialog; this is that dialog's field.
namespace EnterData {
constexpr int Label = 1042;
} // namespace EnterData

} // namespace tavrik::editor::Id
