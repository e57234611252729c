// welkin: started at logon with the quoted path of the main program; starts it hidden.
// Qt is only brought up to show a failure.
#include "welkin.h"

#include "platform/display.h"
#include "platform/posix/desktop_launcher.h"
#include "platform/posix/qt_translations.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

// The launcher's text is made before Qt is up, so it is translated here: it is one of the
// shell's failure texts ("platform") or the launcher's own ("welkin").
QString Translated(std::string_view text)
{
    const std::string source(text);
    const QString own = QCoreApplication::translate("welkin", source.c_str());
    return own != tavrik::platform::ToQString(text) ? own : QCoreApplication::translate("platform", source.c_str());
}

// The launcher's only box is an error with OK; without a display it goes to standard error.
class LauncherMessageBoxes final : public tavrik::platform::MessageBoxes {
public:
    LauncherMessageBoxes(int &argc, char **argv) : m_argc(argc), m_argv(argv) { }

    tavrik::platform::MessageAnswer show(std::string_view caption, std::string_view text, tavrik::platform::MessageIcon,
        tavrik::platform::MessageButtons) override
    {
        if (!tavrik::platform::DisplayAvailable()) {
            (void)std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                static_cast<int>(text.size()), text.data());
            return tavrik::platform::MessageAnswer::Ok;
        }
        const QApplication application(m_argc, m_argv);
        tavrik::platform::posix::LoadProgramTranslations();
        QMessageBox box(QMessageBox::Critical, tavrik::platform::ToQString(caption), Translated(text), QMessageBox::Ok);
        box.exec();
        return tavrik::platform::MessageAnswer::Ok;
    }

private:
    int &m_argc;
    char **m_argv;
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    LauncherMessageBoxes boxes(argc, argv);
    tavrik::platform::posix::DesktopLauncher launcher;
    // The program starts in a session of its own and is not waited for.
    return tavrik::launcher::RunWelkin(
        tavrik::launcher::CommandTail(arguments),
        [&launcher](const std::string &file, const std::string &parameters) {
            return launcher.launch(file, parameters, {}, 0).code;
        },
        boxes);
}
