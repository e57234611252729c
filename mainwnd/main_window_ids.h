// Identifiers, addresses and pictures shared by the parts of the main window.
#pragma once

#include <QIcon>
#include <QString>

namespace tavrik::mainwnd {

// Window, control and command identifiers.
namespace Id {
constexpr int Window = 102, Banner = 1193, MacroList = 1000, Status = 1250;
// The "Schedule a Macro" question; its buttons are the ids of model::ScheduleAction.
constexpr int ScheduleQuestion = 192;
constexpr int Add = 1001, Edit = 1002, Delete = 1003, Disable = 1004, Run = 1084, Schedule = 1188;
constexpr int ActivateAndHide = 1027;
constexpr int MenuAdd = 32790, MenuEdit = 32791, MenuDelete = 32792, MenuCopy = 32804;
constexpr int New = 32805, Open = 32806, Save = 32807, SaveAs = 32808, Print = 57607, Import = 32814;
constexpr int Preferences = 32802, Exit = 32777, Shortcut = 32803, Export = 32816, AutoStart = 32788;
constexpr int ViewSecure = 32809, Help = 32772, Visit = 32810, About = 32775;
constexpr int Restore = 32801, QuickRecord = 32812, DisableAll = 32813;
} // namespace Id

inline constexpr const char *kWebSite = "https://quorvane.example/";
// The program's icon as a file of the program folder, for desktop entries.
inline constexpr const char *kProgramIconFile = "tavrik.svg";

// A picture of resources/icons by its file name without ".svg".
inline QIcon Picture(const char *name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

} // namespace tavrik::mainwnd
