// welkin: started at logon with the quoted path of the main program; starts it hidden.
// Qt is only brought up to tell of a failure.
#include "welkin.h"

#include "platform/display.h"
#include "platform/posix/desktop_launcher.h"
#include "platform/posix/qt_translations.h"
#include "platform/qt_text.h"
#include "platform/translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

int g_argc = 0;
char **g_argv = nullptr;
std::unique_ptr<QCoreApplication> g_application;

// Qt on first need, with the user's language: a window application when there is a display
// to show the box on, otherwise only the translations for standard error.
void BringUpQt()
{
    if (g_application)
        return;
    if (tavrik::platform::DisplayAvailable())
        g_application = std::make_unique<QApplication>(g_argc, g_argv);
    else
        g_application = std::make_unique<QCoreApplication>(g_argc, g_argv);
    tavrik::platform::posix::LoadProgramTranslations();
}

// The launcher's failure text is made while Qt is not up yet: its first text brings it up.
std::string TranslateBringingUpQt(const char *context, const char *source)
{
    BringUpQt();
    return QCoreApplication::translate(context, source).toStdString();
}

// The launcher's only box is an error with OK; without a display it goes to standard error.
class LauncherMessageBoxes final : public tavrik::platform::MessageBoxes {
public:
    tavrik::platform::MessageAnswer show(std::string_view caption, std::string_view text, tavrik::platform::MessageIcon,
        tavrik::platform::MessageButtons) override
    {
        BringUpQt();
        if (qobject_cast<QApplication *>(g_application.get()) == nullptr) {
            (void)std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                static_cast<int>(text.size()), text.data());
            return tavrik::platform::MessageAnswer::Ok;
        }
        QMessageBox box(QMessageBox::Critical, tavrik::platform::ToQString(caption), tavrik::platform::ToQString(text),
            QMessageBox::Ok);
        box.exec();
        return tavrik::platform::MessageAnswer::Ok;
    }
};

} // namespace

int main(int argc, char **argv)
{
    g_argc = argc;
    g_argv = argv;
    tavrik::platform::SetTranslator(&TranslateBringingUpQt);
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    LauncherMessageBoxes boxes;
    tavrik::platform::posix::DesktopLauncher launcher;
    // The program starts in a session of its own and is not waited for.
    const int status = tavrik::launcher::RunWelkin(
        tavrik::launcher::CommandTail(arguments),
        [&launcher](const std::string &file, const std::string &parameters) {
            return launcher.launch(file, parameters, {}, 0).code;
        },
        boxes);
    tavrik::platform::SetTranslator(nullptr);
    g_application.reset();
    return status;
}
