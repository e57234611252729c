// A program that faults on purpose under the exception handler, for the crash tests:
//   crash_probe <fault> <report program> [<playback-stopped marker file>]
// Its reports are in the language of its environment (LANGUAGE and the locale), from the
// build's translations, as the program's are.
#include "exception_handler.h"
#include "exception_report.h"

#include "platform/posix/qt_translations.h"

#include <QCoreApplication>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void MarkPlaybackStopped(void *marker)
{
    const int fd = open(static_cast<const char *>(marker), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        const ssize_t written = write(fd, "stopped", 7);
        (void)written;
        close(fd);
    }
}

void WriteToNull()
{
    // Volatile both ways, so that neither the address nor the store can be optimised away.
    volatile int *volatile pointer = nullptr;
    *pointer = 1;
}

int DivideByZero()
{
    // Both volatile: with a constant dividend of 1 the compiler divides without dividing.
    volatile int dividend = 7;
    volatile int zero = 0;
    return dividend / zero;
}

volatile bool g_deepEnough = false; // never set: the recursion ends with the stack

[[gnu::noinline]] int Recurse(int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (g_deepEnough)
        return 0;
    return Recurse(depth + 1) + frame[0];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    // No core files from the faults that are left to the system.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    const QCoreApplication application(argc, argv);
    tavrik::platform::posix::LoadTranslations(
        QStringLiteral(TAVRIK_TRANSLATIONS_DIR), QProcessEnvironment::systemEnvironment());
    tavrik::crash::PrepareReportTexts();
    tavrik::crash::CExceptionHandler handler;
    tavrik::crash::CExceptionHandler::setReportProgram(argv[2]);
    const std::string_view fault = argv[1];
    if (fault == "runtime-write-null") {
        tavrik::crash::CExceptionHandler::setRuntimePlayer(MarkPlaybackStopped, argc > 3 ? argv[3] : nullptr);
        WriteToNull();
    } else if (fault == "write-null") {
        WriteToNull();
    } else if (fault == "divide-by-zero") {
        return DivideByZero();
    } else if (fault == "stack-overflow") {
        return Recurse(0);
    } else if (fault == "raise-segv") {
        (void)raise(SIGSEGV);
    } else if (fault == "fork-write-null") {
        // The child is another process without a handler of its own.
        if (fork() == 0)
            WriteToNull();
        int status = 0;
        wait(&status);
        return WIFSIGNALED(status) ? 100 + WTERMSIG(status) : 1;
    }
    return 0;
}
