// Renders each editor window on Qt's offscreen platform into a PNG file, for looking at
// the layouts without a display. Usage: editor_window_shots FOLDER
#include "editor/date_time_formats.h"
#include "editor/gui/choice_dlgs.h"
#include "editor/gui/edit_macro_dlg.h"
#include "editor/gui/file_command_dlgs.h"
#include "editor/gui/macro_pick_dlgs.h"
#include "editor/macro_text_reader.h"
#include "platform/us_key_names.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

namespace {

using namespace tavrik;

// Shows each editor window offscreen, with no display, and saves a picture of it as a PNG file in
// the folder named by the first argument, or in the current directory. Dialogs get a message-box
// object whose show answers Ok without displaying anything. The macro editor window is filled with
// events read from a fixed macro text that mixes key tags, Shift, a delay, mouse buttons, a date
// command and an unknown tag. Shoot shows a window, fits it to its contents and processes pending
// events before grabbing it, so the saved picture has its final layout.
class NoBoxes final : public platform::MessageBoxes {
public:
    platform::MessageAnswer show(
        std::string_view, std::string_view, platform::MessageIcon, platform::MessageButtons) override
    {
        return platform::MessageAnswer::Ok;
    }
};

void Shoot(QWidget &window, const QString &folder, const QString &name)
{
    window.show();
    // The size is fitted after show, and processEvents then lets the new layout and paint take
    // effect before grab.
    window.adjustSize();
    QCoreApplication::processEvents();
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    NoBoxes boxes;
    editor::gui::DialogServices services{boxes, editor::gui::ChooseFileToOpen};
    model::Settings settings;
    macros::MacroList macroList;
    const editor::gui::EditorEnvironment environment{
        platform::UsEnglishKeyNames(), services, settings, macroList, nullptr, {}, {}};
    macros::EventList events;
    // ParseMacroText fails only when memory runs out. "<Foo>" is no tag, so it is typed as its
    // characters instead of failing.
    if (!editor::ParseMacroText(platform::UsEnglishKeyNames(),
            "<Comment: Greets the team><Shift Down>h<Shift Up>ello <Tab>world\r\n<Delay (500)>"
            "<Left Button Down (100, 200)><Left Button Up (100, 200)><Datetime:YYYY-MM-DD><Foo>",
            events))
        return 1;
    // The editor window gets a fixed 900 by 600 size rather than Shoot's fitted one.
    editor::gui::CEditMacroDlg editorWindow(nullptr, events, environment, true, true, {});
    editorWindow.resize(900, 600);
    editorWindow.show();
    QCoreApplication::processEvents();
    editorWindow.grab().save(QDir(folder).filePath(QStringLiteral("edit_macro.png")));

    using namespace editor::gui;
    CActivateDlg activate(nullptr, services);
    Shoot(activate, folder, QStringLiteral("activate"));
    CSoundDlg sound(nullptr, services);
    Shoot(sound, folder, QStringLiteral("sound"));
    CIncludeDlg include(nullptr, services);
    Shoot(include, folder, QStringLiteral("include"));
    CTimeDelayDlg delay(nullptr, services);
    Shoot(delay, folder, QStringLiteral("time_delay"));
    CPauseDataDlg pause(nullptr, services);
    Shoot(pause, folder, QStringLiteral("pause"));
    CPickMacroDlg pick(nullptr, services, {{"Ctrl + Alt + K", "Greets the team"}, {"qzx", "Signature"}});
    Shoot(pick, folder, QStringLiteral("pick_macro"));
    CDLLDlg library(nullptr, services);
    Shoot(library, folder, QStringLiteral("call_dll"));
    CRebootDlg reboot(nullptr, services, {}, "/home/ann/Macros.tvx");
    Shoot(reboot, folder, QStringLiteral("reboot"));
    CFileIODlg files(nullptr, services);
    Shoot(files, folder, QStringLiteral("file_io"));
    CEmailDlg email(nullptr, services, "");
    Shoot(email, folder, QStringLiteral("email"));
    CMouseClicksDlg clicks(nullptr, services);
    Shoot(clicks, folder, QStringLiteral("mouse_clicks"));
    // The date dialog takes the current local time, so its picture differs from run to run.
    CDateTimeDlg dates(nullptr, boxes, editor::LocalTime(std::time(nullptr)));
    Shoot(dates, folder, QStringLiteral("date_time"));
    return 0;
}
