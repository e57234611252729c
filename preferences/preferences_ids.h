// Identifiers of the Preferences sheet's pages and of their controls, each carried as the
// object name (widgets/control_ids.h). One number stands for different controls on
// different pages (1084 is Recording's position button and Colors' special keys), hence a
// namespace per page; `Dialog` is a page's own identifier. The Macro Type page's buttons
// are model::MacroTypeButton and the Recording page's repeat buttons macros::RepeatType:
// the identifier of the one chosen is the stored setting.
#pragma once

namespace tavrik::preferences::Id {

namespace MacroType {
constexpr int Dialog = 176;
} // namespace MacroType

namespace Recording {
constexpr int Dialog = 175, RecordKeyboard = 1024, RecordMouse = 1023;
constexpr int Speed = 1093, SlowLabel = 1096, FastLabel = 1095, RecordedSpeed = 1094;
constexpr int ShowProgress = 1199, Position = 1202, ChangePosition = 1084;
constexpr int RepeatCount = 1058, RepeatHours = 1208, RepeatMinutes = 1211, RepeatSeconds = 1098;
} // namespace Recording

namespace Program {
constexpr int Dialog = 187, ActivationHotKey = 1005, EnableDisableHotKey = 1203, StopHotKey = 1006;
constexpr int StopKeyDefault = 1197;
constexpr int NewPassword = 1181, PasswordAgain = 1182, OldPassword = 1183, OldPasswordLabel = 1187;
constexpr int IncomingServer = 1240, IncomingPort = 1284, IncomingSsl = 1283;
constexpr int OutgoingServer = 1241, OutgoingPort = 1288, OutgoingSsl = 1287;
constexpr int MailUserId = 1254, MailPassword = 1255;
} // namespace Program

namespace Colors {
constexpr int Dialog = 226, Sample = 1245;
constexpr int SpecialKeys = 1084, Events = 1246, Comments = 1247, Text = 1252, Background = 1256;
constexpr int BoldSpecialKeys = 1249, BoldEvents = 1250, BoldComments = 1251, BoldText = 1253;
} // namespace Colors

} // namespace tavrik::preferences::Id
