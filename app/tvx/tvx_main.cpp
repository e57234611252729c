#include "tvx_commands.h"

#ifdef TAVRIK_TVX_TRANSLATED
#include "platform/posix/qt_translations.h"

#include <QCoreApplication>
#endif

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef TAVRIK_TVX_TRANSLATED
    // The help and the errors in the user's language; Qt's translator needs an application.
    const QCoreApplication application(argc, argv);
    tavrik::platform::posix::LoadProgramTranslations();
#endif
    return tavrik::app::RunTvx(args, std::cin, std::cout, std::cerr);
}
